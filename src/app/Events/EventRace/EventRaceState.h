#pragma once

#include "app/Events/EventPlayerData.h"
#include "app/Events/EventState.h"

#include <vector>

namespace quillrun {

/// What is saved of the flag race.
struct EventRaceState : EventState {
    /// The player has pressed Start.
    bool started = false;
    /// Somebody has all the flags.
    bool finished = false;
    /// By lane, the player in the middle.
    std::vector<EventPlayerData> players;

    /// Cuts and clamps what a loaded save holds to what play can make under the tuning.
    void Hold();
    void Validate() override;
    void ResetState() override { *this = {}; }

    QUILLRUN_FIELDS_WITH_BASE(EventState, started, finished, players)
};

} // namespace quillrun
