/*
 * Builds the two built-in prize wheels and swaps the content of single sectors.
 */
#include "app/Data/ChestRewards.h"

namespace quillrun {

// The order matters, because DataManager replaces sectors by index. All weights stay at 1, so the
// sectors are equally likely.
ChestRewards::ChestRewards(bool epic) {
    using enum RouletteContentType;
    if (epic)
        rewards = {{Coins, 120}, {BoosterEpic, 3}, {Coins, 160}, {BoosterFree, 10},
                   {Coins, 120}, {BoosterRare, 3}, {Coins, 160}, {BoosterLegendary, 1}};
    else
        rewards = {{Coins, 1}, {BoosterFree, 1}, {Coins, 1}, {Prize, 1},
                   {Coins, 1}, {Coins, 10},      {Coins, 1}, {Shield, 1}};
}

void ChestRewards::UpdateRewards(int index, RouletteContentType type, int value) {
    // An index outside the wheel throws std::out_of_range.
    RouletteSectorInfo& sector = rewards.at(index);
    sector.type = type;
    sector.value = value;
}

} // namespace quillrun
