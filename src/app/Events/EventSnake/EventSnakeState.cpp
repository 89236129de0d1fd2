/*
 * Brings a loaded snake league state within the tuning's limits, and resets a running one whose
 * players fail the check.
 */
#include "app/Events/EventSnake/EventSnakeState.h"

#include "app/Events/BotsSettings.h"
#include "app/Events/EventSnake/EventSnakeSettings.h"
#include "app/Events/League.h"
#include "app/Saves/SaveHolds.h"

namespace quillrun {

void EventSnakeState::Hold() {
    HoldAboveZero({&attempts, &playedGames});
    CutToMost(players, EventSnakeSettings::Instance().playersCount);
}

void EventSnakeState::Validate() {
    if (running() && !BotsSettings::ValidatePlayers(players, EventSnakeSettings::Instance().playersCount,
                                                    LeagueSettings::userIndex()))
        ResetState();
}

void EventSnakeState::ResetState() {
    *this = {};
    // Must follow the assignment, which leaves `maskId` at its default 0 instead of the marker for
    // no prize.
    maskId = League::NoMask;
}

} // namespace quillrun
