#pragma once

#include <string>

namespace quillrun {

/// The kind of any reward. Saves and settings hold the numbers.
enum class RewardType {
    None = -1,
    Coins,
    Shield,
    Mask,
    Chest,
    Energy,
    Skipits,
    BoosterDefault,
    BoosterRare,
    BoosterEpic,
    BoosterLegendary,
    ChestRare,
    ChestEpic,
    ChestLegendary,
    UpgradeCardPowerup,
    UpgradeCardMask,
};

/// The enumerator's name, such as "Coins".
std::string ToString(RewardType type);

} // namespace quillrun
