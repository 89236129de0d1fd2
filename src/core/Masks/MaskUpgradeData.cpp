/*
 * Builds a table from the catalogue's copy, in which Tune may replace the prices but not maxLevel
 * or featureIncrement.
 */
#include "core/Masks/MaskUpgradeData.h"

#include "core/Masks/MasksSettings.h"

namespace quillrun {

MaskUpgradeData::MaskUpgradeData(std::string_view json)
    : MaskUpgradeData(MasksSettings::upgradeDataDefault()) {
    Tune(json);
}

} // namespace quillrun
