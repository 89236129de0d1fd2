/*
 * Fits a saved tower to the tuning: oversized lists are cut, and a running occurrence that lacks
 * floors, names unknown stages or has unfit players is reset as a whole.
 */
#include "app/Events/EventLava/EventLavaState.h"

#include "app/Events/BotsSettings.h"
#include "app/Events/EventLava/EventLavaSettings.h"
#include "app/Events/Indexes.h"
#include "app/Saves/SaveHolds.h"
#include "core/StagesGenerator/StagesLoader.h"

namespace quillrun {

void EventLavaState::Hold() {
    const EventLavaSettings& settings = EventLavaSettings::Instance();
    CutToMost(players, settings.playersCount);
    CutToMost(stages, settings.stagesCount);
}

void EventLavaState::Validate() {
    if (!running())
        return;
    const EventLavaSettings& settings = EventLavaSettings::Instance();
    const auto exists = [](int stage) { return IsIndex(stage, StagesLoader::Instance().stagesCount()); };
    // The range is one wider than the list because stagesPlayed equals its size once the top is
    // reached: with 7 floors, 0 to 7 pass.
    const bool towerStands = std::ssize(stages) >= settings.stagesCount &&
                             std::ranges::all_of(stages, exists) &&
                             IsIndex(stagesPlayed, std::ssize(stages) + 1);
    if (!towerStands || !BotsSettings::ValidatePlayers(players, settings.playersCount, settings.userIndex()))
        ResetState();
}

} // namespace quillrun
