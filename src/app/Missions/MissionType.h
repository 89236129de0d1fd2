#pragma once

#include <string>

namespace quillrun {

/// What a daily mission counts. Saves and settings hold the numbers.
enum class MissionType {
    Undefined,
    CompleteStages,
    CompleteStagesAllDots,
    CompleteStagesNoRevive,
    PlayArcade,
    CollectDotsArcadeOneRun,
    CollectCoinsArcadeOneRun,
    CompleteFlights,
    CollectDots,
    CollectStars,
    CollectCoins,
    FindCoinAddicts,
    FindMagnets,
    FindScoreBoosters,
    FindFreezes,
    FindHiddenSections,
    UseShieldAgainstDart,
    UseShieldAgainstSpikes,
    DestroyIceBoxes,
    KillBats,
    KillSnakes,
    DestroyPipeTraps,
    ActivateFillerBlocks,
    ActivateTeleports,
    ActivateTrampolines,
    PassFishes,
    PassHiddenSpikes,
    RunAwayFromSaws,
    RunAwayFromSnakes,
    UseDifferentMasks,
    UseRevive,
    OpenChests,
    ActivateShields,
    UseShieldAgainstLava,
    LoginToTheGame,
    OpenBoosterPacks,
    WatchRewardedVideo,
};

/// The enumerator's name. Saved keys are hashed from it, so a name must never change.
std::string ToString(MissionType type);

} // namespace quillrun
