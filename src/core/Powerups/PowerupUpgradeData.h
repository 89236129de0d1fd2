#pragma once

#include "core/Powerups/UpgradeFormulas.h"

namespace quillrun {

/// The upgrade table of the powerups.
struct PowerupUpgradeData : UpgradeFormulas {
    PowerupUpgradeData() = default;
    /// The catalogue's table, tuned by the JSON of an UpgradeSettings.
    explicit PowerupUpgradeData(std::string_view json);
};

} // namespace quillrun
