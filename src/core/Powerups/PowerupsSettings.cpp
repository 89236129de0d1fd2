/*
 * Looks powerups up by type in the catalogue's list and works out how long they last.
 */
#include "core/Powerups/PowerupsSettings.h"

#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(PowerupsSettings);

const PowerupInfo* PowerupsSettings::FindPowerupInfo(PowerupType type) {
    const auto info = std::ranges::find(powerups(), type, &PowerupInfo::type);
    return info != powerups().end() ? &*info : nullptr;
}

// Grows linearly and does not limit the level: base 5 and increment 0.5 give 7 seconds at level 4.
float PowerupsSettings::PowerupEffect(PowerupType type, int level) {
    const PowerupInfo* info = FindPowerupInfo(type);
    return info ? info->attributeBaseValue + info->attributeIncrement * static_cast<float>(level) : 0;
}

} // namespace quillrun
