#pragma once

#include "app/Saves/GameplayEnums.h"
#include "core/Gameplay/GameplayType.h"
#include "engine/Storage/Fields.h"

#include <string>

namespace quillrun {

enum class ClearType { Full, Revive };

/// The record of the present or last run. The host of the run fills it, and it is credited when the run ends.
struct GameplayData {
    GameplayType gameplay = GameplayType::Undefined;
    /// The run's name in reports, such as "3_Story".
    std::string levelName;
    /// The tag of what ended it.
    std::string killer;
    GameplayStart startType = GameplayStart::Undefined;
    /// Revives taken.
    int reviveIndex = 0;
    ReviveType reviveType = ReviveType::None;
    GameplayResult result = GameplayResult::Undefined;
    /// Consecutive starts of the same run.
    int startNumber = 0;
    int stageIndex = 0;
    int dotsTarget = 0;
    int colorTilesTarget = 0;

    int score = 0;
    int distance = 0;
    int dots = 0;
    int coinsMultiplier = 0;
    int coins = 0;
    int stars = 0;
    int sculls = 0;
    int flags = 0;
    int dices = 0;
    int colorTiles = 0;

    /// Powerups used, objects destroyed and objects touched since the last revive.
    int pwShields = 0;
    int pwCoins = 0;
    int pwScore = 0;
    int pwMagnet = 0;
    int pwFreeze = 0;
    int dstIce = 0;
    int dstBat = 0;
    int dstSnake = 0;
    int dstTeeth = 0;
    int dstBonusDoor = 0;
    int tchPortal = 0;
    int tchTrampoline = 0;
    int tchTimerWall = 0;
    int tchFish = 0;

    /// A revive clears only what has been credited at it, and how the hero died.
    void Clear(ClearType type);

    QUILLRUN_FIELDS(gameplay, levelName, killer, startType, reviveIndex, reviveType, result, startNumber,
                    stageIndex, dotsTarget, colorTilesTarget, score, distance, dots, coinsMultiplier, coins,
                    stars, sculls, flags, dices, colorTiles, pwShields, pwCoins, pwScore, pwMagnet, pwFreeze,
                    dstIce, dstBat, dstSnake, dstTeeth, dstBonusDoor, tchPortal, tchTrampoline, tchTimerWall,
                    tchFish)
};

} // namespace quillrun
