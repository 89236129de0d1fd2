#pragma once

#include "core/Powerups/PowerupInfo.h"
#include "core/Powerups/PowerupUpgradeData.h"
#include "helpers/Singleton/KxScriptableSingleton.h"

namespace quillrun {

/// The catalogue of powerups.
struct PowerupsSettings : KxScriptableSingleton<PowerupsSettings> {
    PowerupUpgradeData upgradeData;
    AudioClip deactivateClip;
    /// One for each type.
    std::vector<PowerupInfo> powerupsInfo;

    static const PowerupUpgradeData& upgradeDataDefault() { return Instance().upgradeData; }
    /// Played when a powerup runs out.
    static AudioClip audioDeactivate() { return Instance().deactivateClip; }
    static const std::vector<PowerupInfo>& powerups() { return Instance().powerupsInfo; }
    static int powerupsCount() { return static_cast<int>(powerups().size()); }

    /// Null for a type that the catalogue lacks.
    static const PowerupInfo* FindPowerupInfo(PowerupType type);
    /// How long the powerup lasts at a level, in seconds; 0 for a type that the catalogue lacks.
    static float PowerupEffect(PowerupType type, int level);

    QUILLRUN_FIELDS(upgradeData, JsonKey("audioDeactivate", deactivateClip), powerupsInfo)
};

} // namespace quillrun
