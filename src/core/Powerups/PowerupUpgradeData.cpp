/*
 * Tunes a copy of the catalogue's table, so the catalogue itself keeps its prices.
 */
#include "core/Powerups/PowerupUpgradeData.h"

#include "core/Powerups/PowerupsSettings.h"

namespace quillrun {

PowerupUpgradeData::PowerupUpgradeData(std::string_view json)
    : PowerupUpgradeData(PowerupsSettings::upgradeDataDefault()) {
    Tune(json);
}

} // namespace quillrun
