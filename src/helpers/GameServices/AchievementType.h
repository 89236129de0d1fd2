#pragma once

namespace quillrun {

/// What an achievement counts. Saves hold the numbers.
enum class AchievementType {
    CompleteStage,
    PlayArcade,
    CollectDots,
    CollectCoins,
    UpgradeMask,
    UpgradePowerup,
    ArcadeScore,
    OpenChests,
    CompleteDruskSeason,
    CompleteDruskLeague,
    CompleteColorQuest,
    CompleteSnake,
    CompleteGemsSeeker,
    CompleteBlastOff,
    CompleteBoss,
    CompleteLava,
    CompleteFortuneMaze,
};

} // namespace quillrun
