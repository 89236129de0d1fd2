#pragma once

#include "app/Events/EventPlayerData.h"
#include "app/Events/EventState.h"

#include <vector>

namespace quillrun {

/// What is saved of the lava tower.
struct EventLavaState : EventState {
    /// A stage of the tower is being played.
    bool started = false;
    /// The tower's screen has not yet shown how the last stage ended.
    bool animate = false;
    int stagesPlayed = 0;
    /// The player comes first.
    std::vector<EventPlayerData> players;
    /// Story stages, from the foot of the tower up.
    std::vector<int> stages;

    /// Cuts and clamps what a loaded save holds to what play can make under the tuning.
    void Hold();
    void Validate() override;
    void ResetState() override { *this = {}; }

    QUILLRUN_FIELDS_WITH_BASE(EventState, started, animate, stagesPlayed, players, stages)
};

} // namespace quillrun
