#pragma once

#include "app/Data/RouletteContentType.h"
#include "engine/Storage/Fields.h"

#include <vector>

namespace quillrun {

/// One sector of the prize wheel.
struct RouletteSectorInfo {
    RouletteContentType type = RouletteContentType::Prize;
    /// An amount, or a mask's id. Coins count in units of `roulette_coins_base`.
    int value = 0;
    /// Its chance against the other sectors'.
    int weight = 1;

    bool operator==(const RouletteSectorInfo&) const = default;

    QUILLRUN_FIELDS(type, value, weight)
};

/// The content of a chest's prize wheel.
struct ChestRewards {
    static constexpr int SectorsCount = 8;

    std::vector<RouletteSectorInfo> rewards;

    ChestRewards() = default;
    /// The built-in wheel of an ordinary or an epic chest.
    explicit ChestRewards(bool epic);

    /// The sector keeps its weight.
    void UpdateRewards(int index, RouletteContentType type, int value);

    QUILLRUN_FIELDS(rewards)
};

/// What a stopped wheel paid: the type of the sector it stopped on, and what that sector gave, which differs
/// only for a mystery box. `value` is an amount in the sector's units, or a mask's id.
struct ChestPrize {
    RouletteContentType sectorType = RouletteContentType::Undefined;
    RouletteContentType rewardType = RouletteContentType::Undefined;
    int value = 0;

    bool operator==(const ChestPrize&) const = default;
};

} // namespace quillrun
