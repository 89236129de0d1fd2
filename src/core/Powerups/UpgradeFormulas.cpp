/*
 * Lays tuned prices over an upgrade table, field by field.
 */
#include "core/Powerups/UpgradeFormulas.h"

#include "engine/Storage/Json.h"

namespace quillrun {

void UpgradeFormulas::Tune(std::string_view json) {
    // Text that cannot be read gives all zeros, which replace below takes as "keep the present
    // value". A price can therefore not be tuned down to 0.
    const UpgradeSettings tuning = FromJson<UpgradeSettings>(json).value_or(UpgradeSettings());
    const auto replace = [](int& value, int tuned) { value = tuned > 0 ? tuned : value; };
    replace(cardsTargetBaseValue, tuning.cardsBase);
    replace(cardsTargetIncrement, tuning.cardsStep);
    replace(upgradeCostBaseValue, tuning.coinsBase);
    replace(upgradeCostIncrement, tuning.coinsStep);
}

} // namespace quillrun
