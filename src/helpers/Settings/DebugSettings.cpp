/*
 * Instantiates the asset loader for DebugSettings, so its readers need no JSON code.
 */
#include "helpers/Settings/DebugSettings.h"

#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(DebugSettings);

} // namespace quillrun
