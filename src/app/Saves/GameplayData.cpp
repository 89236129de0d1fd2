/*
 * Resets a run's record, wholly or, at a revive, in part: score, coins, result and reviveIndex
 * then carry on.
 */
#include "app/Saves/GameplayData.h"

namespace quillrun {

void GameplayData::Clear(ClearType type) {
    if (type == ClearType::Full) {
        *this = {};
        return;
    }
    reviveType = ReviveType::None;
    killer.clear();
    pwShields = pwCoins = pwScore = pwMagnet = pwFreeze = 0;
    dstIce = dstBat = dstSnake = dstTeeth = dstBonusDoor = 0;
    tchPortal = tchTrampoline = tchTimerWall = tchFish = 0;
}

} // namespace quillrun
