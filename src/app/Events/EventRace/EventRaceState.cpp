/*
 * Trims a loaded race to its lanes, and resets a running one whose players do not pass the check.
 */
#include "app/Events/EventRace/EventRaceState.h"

#include "app/Events/BotsSettings.h"
#include "app/Events/EventRace/EventRaceSettings.h"
#include "app/Saves/SaveHolds.h"

namespace quillrun {

void EventRaceState::Hold() {
    CutToMost(players, EventRaceSettings::playersCount);
}

void EventRaceState::Validate() {
    constexpr int Lanes = EventRaceSettings::playersCount;
    // The length is tested first, so ValidatePlayers never gets a longer list.
    if (running() && (std::ssize(players) > Lanes ||
                      !BotsSettings::ValidatePlayers(players, Lanes, EventRaceSettings::userIndex())))
        ResetState();
}

} // namespace quillrun
