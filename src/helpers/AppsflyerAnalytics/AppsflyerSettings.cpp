/*
 * Hooks AppsflyerSettings up to the settings asset code with one macro.
 */
#include "helpers/AppsflyerAnalytics/AppsflyerSettings.h"

#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(AppsflyerSettings);

} // namespace quillrun
