#pragma once

#include "core/Powerups/PowerupType.h"
#include "engine/Storage/Fields.h"

namespace quillrun {

/// The player's standing with one powerup.
struct PowerupState {
    PowerupType type = PowerupType::Shield;
    int level = 0;
    /// Upgrade cards held.
    int cards = 0;

    QUILLRUN_FIELDS(type, level, cards)
};

} // namespace quillrun
