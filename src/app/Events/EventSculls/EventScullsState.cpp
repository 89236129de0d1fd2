/*
 * Keeps the saved skulls league usable: a running occurrence whose players fail the check against
 * the tuning is reset as a whole.
 */
#include "app/Events/EventSculls/EventScullsState.h"

#include "app/Events/BotsSettings.h"
#include "app/Events/EventSculls/EventScullsSettings.h"
#include "app/Events/League.h"
#include "app/Saves/SaveHolds.h"

namespace quillrun {

void EventScullsState::Hold() {
    CutToMost(players, EventScullsSettings::Instance().playersCount);
}

void EventScullsState::Validate() {
    if (running() && !BotsSettings::ValidatePlayers(players, EventScullsSettings::Instance().playersCount,
                                                    LeagueSettings::userIndex()))
        ResetState();
}

void EventScullsState::ResetState() {
    *this = {};
    // The wipe leaves 0 here, which is not the value for an occurrence without a mask.
    maskId = League::NoMask;
}

} // namespace quillrun
