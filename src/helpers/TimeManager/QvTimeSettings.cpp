/*
 * Defines the settings asset behind QvTimeSettings, through the shared macro.
 */
#include "helpers/TimeManager/QvTimeSettings.h"

#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(QvTimeSettings);

} // namespace quillrun
