#pragma once

#include "core/StagesGenerator/LevelTileType.h"

namespace quillrun {

class GameplayController;

/// Decides what each coin cell holds: a coin, a dot, an event pickup or nothing. After an event pickup its
/// kind rests for a number of cells, and but for the letters that rest carries over to the next run.
class CoinRule {
public:
    LevelTileType ProcessCoin(const GameplayController& run, bool isBonusSection);

private:
    int _letterDelay = 0;
};

} // namespace quillrun
