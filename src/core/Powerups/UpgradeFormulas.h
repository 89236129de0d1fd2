#pragma once

#include "engine/Math/Saturating.h"
#include "engine/Storage/Fields.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace quillrun {

/// The four numbers of an upgrade table that the tuning values may replace.
struct UpgradeSettings {
    int cardsBase = 0;
    int cardsStep = 0;
    int coinsBase = 0;
    int coinsStep = 0;

    QUILLRUN_FIELDS(cardsBase, cardsStep, coinsBase, coinsStep)
};

/// What it costs to raise a mask or a powerup by one level.
struct UpgradeFormulas {
    int maxLevel = 0;
    int cardsTargetBaseValue = 0;
    int cardsTargetIncrement = 0;
    int upgradeCostBaseValue = 0;
    int upgradeCostIncrement = 0;

    /// The cards and the coins that it takes to leave a level. A tuned step may be large enough to pass the
    /// limit of an int, where the price then stays.
    int CardsTarget(int level) const { return Price(cardsTargetBaseValue, cardsTargetIncrement, level); }
    int UpgradeCost(int level) const { return Price(upgradeCostBaseValue, upgradeCostIncrement, level); }

    QUILLRUN_FIELDS(maxLevel, cardsTargetBaseValue, cardsTargetIncrement, upgradeCostBaseValue,
                    upgradeCostIncrement)

protected:
    int Reachable(int level) const { return std::max(0, std::min(level, maxLevel)); }
    int Price(int base, int increment, int level) const {
        return Saturated(std::int64_t{base} + std::int64_t{increment} * Reachable(level));
    }
    /// Takes the values above 0 from the JSON of an UpgradeSettings. A blank or malformed text changes
    /// nothing.
    void Tune(std::string_view json);
};

} // namespace quillrun
