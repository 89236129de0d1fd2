#pragma once

#include "app/Events/EventState.h"

namespace quillrun {

/// What is saved of the boss clash.
struct EventBossState : EventState {
    /// Lives spent and not yet restored.
    int attempts = 0;
    /// Runs started in this occurrence.
    int attemptsAll = 0;
    /// When the cooldown of the oldest spent life began.
    int attemptTimestamp = 0;
    /// In bomb hits.
    int damage = 0;

    /// Cuts and clamps what a loaded save holds to what play can make under the tuning.
    void Hold();
    void ResetState() override { *this = {}; }

    QUILLRUN_FIELDS_WITH_BASE(EventState, attempts, attemptsAll, attemptTimestamp, damage)
};

} // namespace quillrun
