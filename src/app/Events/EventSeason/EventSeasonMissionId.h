#pragma once

#include <string>

namespace quillrun {

/// What a mission of the season counts. The settings hold the numbers.
enum class EventSeasonMissionId {
    CompleteStages,
    CompleteStagesNoRevives,
    Revive,
    PlayArcade,
    CollectDots,
    CollectStars,
    CollectCoins,
    CollectAllDots,
    GainScoreInArcade,
    OpenChests,
    KillBats,
    UseShields,
    FindMagnets,
    FindFreezes,
    FindScoreBoosters,
    FindCoinAddicts,
    FindHiddenSections,
    DestroyIceBoxes,
    DestroyPipesTraps,
    UseTeleports,
    ActivateFillerBlocks,
    PassTrampolines,
    RunAwayFromSaws,
    KillSnakes,
    DieOnHiddenSpikes,
    DieOnSpikes,
    PassFishes,
    DieInLava,
    CompleteFlights,
    UseDifferentMasks,
    UseShieldAgainstDart,
};

/// The enumerator's name, such as "CollectDots".
std::string ToString(EventSeasonMissionId id);

} // namespace quillrun
