#pragma once

#include "app/Events/EventPlayerData.h"
#include "app/Events/EventState.h"

#include <vector>

namespace quillrun {

/// What is saved of the snake league.
struct EventSnakeState : EventState {
    /// The prize mask; -1 when the occurrence has none.
    int maskId = 0;
    /// Handed to each run as its start number.
    int playedGames = 0;
    /// Lives spent and not yet restored.
    int attempts = 0;
    /// When the cooldown of the oldest spent life began.
    int attemptTimestamp = 0;
    /// The player comes first.
    std::vector<EventPlayerData> players;

    /// Cuts and clamps what a loaded save holds to what play can make under the tuning.
    void Hold();
    void Validate() override;
    void ResetState() override;

    QUILLRUN_FIELDS_WITH_BASE(EventState, maskId, playedGames, attempts, attemptTimestamp, players)
};

} // namespace quillrun
