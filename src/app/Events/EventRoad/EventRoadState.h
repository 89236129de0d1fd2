#pragma once

#include "app/Events/EventPlayerData.h"
#include "app/Events/EventState.h"

#include <vector>

namespace quillrun {

/// What is saved of the race over the dice board.
struct EventRoadState : EventState {
    /// The player has pressed Start.
    bool started = false;
    /// Somebody has reached the last step.
    bool finished = false;
    int dices = 0;
    /// The indexes of the steps whose chest has been taken, by anybody.
    std::vector<int> chests;
    /// The rivals, then the player.
    std::vector<EventPlayerData> players;

    /// Cuts and clamps what a loaded save holds to what play can make under the tuning.
    void Hold();
    void Validate() override;
    void ResetState() override { *this = {}; }

    QUILLRUN_FIELDS_WITH_BASE(EventState, started, finished, dices, chests, players)
};

} // namespace quillrun
