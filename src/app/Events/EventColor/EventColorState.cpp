/*
 * Fits a loaded colour quest to the present tuning: Hold limits its numbers and Validate drops a
 * running occurrence that can no longer be played.
 */
#include "app/Events/EventColor/EventColorState.h"

#include "app/Events/EventColor/EventColorSettings.h"
#include "app/Events/Indexes.h"
#include "app/Saves/SaveHolds.h"
#include "core/Constants/GameplayConstants.h"
#include "core/StagesGenerator/StagesLoader.h"

namespace quillrun {

void EventColorState::Hold() {
    HoldAboveZero({&attempts});
    CutToMost(stages, EventColorSettings::Instance().stagesCount);
}

void EventColorState::Validate() {
    const EventColorSettings& settings = EventColorSettings::Instance();
    const auto isPlayable = [&](const LevelDataEventColor& level) {
        return IsIndex(level.index, std::ssize(stages)) &&
               IsIndex(level.spriteIndex, settings.ImagesPackSize(imagesPackIndex)) &&
               IsIndex(level.stageIndex,
                       StagesLoader::Instance().EventStagesCount(StagesLoader::ColorList)) &&
               IsIndex(level.colorsIndex, std::ssize(settings.levelsColors)) &&
               IsIndex(level.wallsIndex, GameplayConstants::Instance().wallTypesCount);
    };
    // Only a running occurrence is dropped. If the tuning goes from 5 stages to 7, a saved series
    // of 5 is too short and the whole record is cleared, spent lives included. Surplus stages are
    // Hold's concern.
    if (running() && (std::ssize(stages) < settings.stagesCount || !std::ranges::all_of(stages, isPlayable)))
        ResetState();
}

} // namespace quillrun
