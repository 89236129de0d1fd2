#pragma once

#include "core/Powerups/UpgradeFormulas.h"

namespace quillrun {

/// The upgrade table of the masks.
struct MaskUpgradeData : UpgradeFormulas {
    float featureIncrement = 0;

    MaskUpgradeData() = default;
    /// The catalogue's table, tuned by the JSON of an UpgradeSettings.
    explicit MaskUpgradeData(std::string_view json);

    /// What a level adds to each upgradable feature.
    float FeatureIncrement(int level) const {
        return featureIncrement * static_cast<float>(Reachable(level));
    }

    QUILLRUN_FIELDS_WITH_BASE(UpgradeFormulas, featureIncrement)
};

} // namespace quillrun
