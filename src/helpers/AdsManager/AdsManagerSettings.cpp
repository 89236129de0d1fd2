/*
 * Hooks AdsManagerSettings up to the settings asset code with one macro.
 */
#include "helpers/AdsManager/AdsManagerSettings.h"

#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(AdsManagerSettings);

} // namespace quillrun
