/*
 * Applies the settings macro to MaskIphoneX, whose methods are inline.
 */
#include "helpers/MaskIphoneX/MaskIphoneX.h"

#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(MaskIphoneX);

} // namespace quillrun
