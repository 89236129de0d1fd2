/*
 * Names a reward type through a switch over its enumerators, with the bare number as the fallback.
 */
#include "app/Data/RewardType.h"

namespace quillrun {

std::string ToString(RewardType type) {
    using enum RewardType;
    // Without a default case, a compiler can point out an enumerator that was added but not named
    // here.
    switch (type) {
    case None: return "None";
    case Coins: return "Coins";
    case Shield: return "Shield";
    case Mask: return "Mask";
    case Chest: return "Chest";
    case Energy: return "Energy";
    case Skipits: return "Skipits";
    case BoosterDefault: return "BoosterDefault";
    case BoosterRare: return "BoosterRare";
    case BoosterEpic: return "BoosterEpic";
    case BoosterLegendary: return "BoosterLegendary";
    case ChestRare: return "ChestRare";
    case ChestEpic: return "ChestEpic";
    case ChestLegendary: return "ChestLegendary";
    case UpgradeCardPowerup: return "UpgradeCardPowerup";
    case UpgradeCardMask: return "UpgradeCardMask";
    }
    // A number that no enumerator has, as an odd save might hold, stays readable: 15 gives "15".
    return std::to_string(static_cast<int>(type));
}

} // namespace quillrun
