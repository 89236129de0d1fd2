#pragma once

#include "app/Events/EventPlayerData.h"
#include "app/Events/EventState.h"

#include <vector>

namespace quillrun {

/// What is saved of the skulls league.
struct EventScullsState : EventState {
    /// The prize mask; -1 when the occurrence has none.
    int maskId = 0;
    /// Skulls collected and not yet shown in the league.
    int score = 0;
    /// The player comes first.
    std::vector<EventPlayerData> players;

    /// Cuts and clamps what a loaded save holds to what play can make under the tuning.
    void Hold();
    void Validate() override;
    void ResetState() override;

    QUILLRUN_FIELDS_WITH_BASE(EventState, maskId, score, players)
};

} // namespace quillrun
