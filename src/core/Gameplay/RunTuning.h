#pragma once

#include "core/Masks/MaskFeature.h"

#include <span>

namespace quillrun {

/// The tuning values that a mask's features change.
struct RunTuning {
    /// Those of GameplayConstants, with the features applied in their order.
    static RunTuning For(std::span<const MaskFeature> features);

    float coinChance = 0;
    float bonusCoinChance = 0;
    float powerupCooldown = 0;
    float powerupCooldownVar = 0;
    int powerupAddictChance = 0;
    int powerupFreezeChance = 0;
    int powerupMagnetChance = 0;
    int powerupScoreChance = 0;
    float zoneBonusCooldown = 0;
    float zoneBonusCooldownVar = 0;
    bool disableSnakes = false;
    bool disableMonkeys = false;
};

} // namespace quillrun
