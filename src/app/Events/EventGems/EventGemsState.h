#pragma once

#include "app/Events/EventGems/LevelDataEventGems.h"
#include "app/Events/EventState.h"

#include <vector>

namespace quillrun {

/// What is saved of the gems seeker.
struct EventGemsState : EventState {
    /// Lives spent and not yet restored.
    int attempts = 0;
    /// When the cooldown of the oldest spent life began.
    int attemptTimestamp = 0;
    /// The gems of all stages together.
    int allGemsCount = 0;
    std::vector<LevelDataEventGems> stages;

    /// Cuts and clamps what a loaded save holds to what play can make under the tuning.
    void Hold();
    void Validate() override;
    void ResetState() override { *this = {}; }

    QUILLRUN_FIELDS_WITH_BASE(EventState, attempts, attemptTimestamp, allGemsCount, stages)
};

} // namespace quillrun
