/*
 * Cuts the lists of a loaded state to what the board allows, and resets a running race whose
 * players do not pass the check or stand off the board.
 */
#include "app/Events/EventRoad/EventRoadState.h"

#include "app/Events/BotsSettings.h"
#include "app/Events/EventRoad/EventRoadSettings.h"
#include "app/Events/Indexes.h"
#include "app/Saves/SaveHolds.h"

namespace quillrun {

void EventRoadState::Hold() {
    const EventRoadSettings& settings = EventRoadSettings::Instance();
    CutToMost(players, settings.playersCount);
    // A chest is taken once from each step.
    CutToMost(chests, settings.stepsCount());
}

void EventRoadState::Validate() {
    if (!running())
        return;
    const EventRoadSettings& settings = EventRoadSettings::Instance();
    const auto isOnBoard = [&](const EventPlayerData& walker) {
        // Position 0 is before the board and the last step equals the count, hence the extra one:
        // 30 steps allow 0 to 30.
        return IsIndex(walker.score, settings.stepsCount() + 1) &&
               IsIndex(walker.score1, settings.stepsCount() + 1);
    };
    if (!BotsSettings::ValidatePlayers(players, settings.playersCount, settings.userIndex()) ||
        !std::ranges::all_of(players, isOnBoard))
        ResetState();
}

} // namespace quillrun
