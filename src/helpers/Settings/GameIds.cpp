/*
 * Instantiates the asset loader for GameIds, so its readers need no JSON code.
 */
#include "helpers/Settings/GameIds.h"

#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(GameIds);

} // namespace quillrun
