/*
 * Instantiates the asset loader for RateUsSettings, so its readers need no JSON code.
 */
#include "helpers/Settings/RateUsSettings.h"

#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(RateUsSettings);

} // namespace quillrun
