#pragma once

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

} // namespace quillrun
