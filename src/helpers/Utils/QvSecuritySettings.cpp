/*
 * Defines the settings asset behind QvSecuritySettings, through the shared macro.
 */
#include "helpers/Utils/QvSecuritySettings.h"

#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(QvSecuritySettings);

} // namespace quillrun
