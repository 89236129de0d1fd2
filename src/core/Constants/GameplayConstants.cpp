/*
 * Ties the tuning to its settings asset, and lets decorations follow the masks' own season test.
 */
#include "core/Constants/GameplayConstants.h"

#include "core/Masks/MasksSettings.h"
#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(GameplayConstants);

bool GameplayConstants::isNewYearDecorationAvailable() {
    return MasksSettings::isNewYearSeason();
}

} // namespace quillrun
