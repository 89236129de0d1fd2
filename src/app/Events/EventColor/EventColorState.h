#pragma once

#include "app/Events/EventColor/LevelDataEventColor.h"
#include "app/Events/EventState.h"

#include <vector>

namespace quillrun {

/// What is saved of the colour quest.
struct EventColorState : EventState {
    /// Lives spent and not yet restored.
    int attempts = 0;
    /// When the cooldown of the oldest spent life began.
    int attemptTimestamp = 0;
    int imagesPackIndex = 0;
    /// In the order of play.
    std::vector<LevelDataEventColor> stages;

    /// Cuts and clamps what a loaded save holds to what play can make under the tuning.
    void Hold();
    void Validate() override;
    void ResetState() override { *this = {}; }

    QUILLRUN_FIELDS_WITH_BASE(EventState, attempts, attemptTimestamp, imagesPackIndex, stages)
};

} // namespace quillrun
