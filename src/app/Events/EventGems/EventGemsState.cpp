/*
 * Fits a saved gems seeker to the present tuning: one step bounds its values, the other drops a
 * running occurrence whose stages can no longer be looked up.
 */
#include "app/Events/EventGems/EventGemsState.h"

#include "app/Events/EventGems/EventGemsSettings.h"
#include "app/Events/Indexes.h"
#include "app/Saves/SaveHolds.h"
#include "core/Constants/GameplayConstants.h"
#include "core/StagesGenerator/StagesLoader.h"

namespace quillrun {

void EventGemsState::Hold() {
    HoldAboveZero({&attempts});
    CutToMost(stages, EventGemsSettings::Instance().stagesCount);
}

void EventGemsState::Validate() {
    const auto isPlayable = [&](const LevelDataEventGems& level) {
        return IsIndex(level.index, std::ssize(stages)) &&
               IsIndex(level.stageIndex, StagesLoader::Instance().EventStagesCount(StagesLoader::GemsList)) &&
               IsIndex(level.colorsIndex, GameplayConstants::Instance().wallColorsCount()) &&
               IsIndex(level.wallsIndex, GameplayConstants::Instance().wallTypesCount);
    };
    // Only a running occurrence is judged. With 7 stages configured, a save holding 5 is reset,
    // and one holding 7 survives if each stage's indexes resolve.
    if (running() && (std::ssize(stages) < EventGemsSettings::Instance().stagesCount ||
                      !std::ranges::all_of(stages, isPlayable)))
        ResetState();
}

} // namespace quillrun
