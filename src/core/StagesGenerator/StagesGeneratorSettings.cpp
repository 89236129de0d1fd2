/*
 * Applies the settings asset macro to StagesGeneratorSettings, whose eventsCount bounds
 * PreloadStages.
 */
#include "core/StagesGenerator/StagesGeneratorSettings.h"

#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(StagesGeneratorSettings);

} // namespace quillrun
