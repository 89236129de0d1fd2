/*
 * Picks the content of one coin cell from the run's mode, its event chances and its coin chance.
 * The event kinds are tried in a fixed order and the first that is due wins; otherwise the cell is
 * a coin or the mode's filler.
 */
#include "core/StagesGenerator/Construction/CoinRule.h"

#include "core/Gameplay/GameplayController.h"
#include "engine/Core/Random.h"
#include "engine/Engine.h"

namespace quillrun {

namespace {

/// The cells for which each kind still rests.
struct PickupDelays {
    int scull = 0;
    int flag = 0;
    int bomb = 0;
    int dice = 0;
    int pick = 0;
};

// A delay of 0 or more uses up this cell and drops by one; only at -1 is the chance drawn. A
// chance of 0.25 sets the delay to 4, so the kind skips the next five cells.
bool IsDue(int& delay, float chance) {
    if (delay >= 0) {
        --delay;
        return false;
    }
    if (chance <= 0 || Random::Value() >= chance)
        return false;
    delay = static_cast<int>(1 / chance);
    return true;
}

} // namespace

LevelTileType CoinRule::ProcessCoin(const GameplayController& run, bool isBonusSection) {
    using enum LevelTileType;
    const GameplayParameters& parameters = run.parameters();
    PickupDelays& delays = Engine::Local<PickupDelays>();
    const auto coinOr = [&](LevelTileType otherwise) {
        return Random::Value() < (isBonusSection ? run.tuning().bonusCoinChance : run.tuning().coinChance)
                   ? Coin
                   : otherwise;
    };

    if (run.gameplayType() == GameplayType::Lava)
        return coinOr(None);
    if (run.gameplayType() == GameplayType::Boss)
        return IsDue(delays.bomb, parameters.bombChance) ? Bomb : coinOr(None);
    // Order gives priority, and it also affects the rests: a kind's delay moves only when its
    // IsDue is reached, so a cell won by a letter shortens no other rest.
    if (IsDue(_letterDelay, parameters.letterChance))
        return Letter;
    if (IsDue(delays.dice, parameters.diceChance))
        return Dice;
    if (IsDue(delays.pick, parameters.pickChance))
        return Pick;
    if (IsDue(delays.flag, parameters.flagsChance))
        return Flag;
    if (IsDue(delays.scull, parameters.scullsChance))
        return Scull;
    return coinOr(Dot);
}

} // namespace quillrun
