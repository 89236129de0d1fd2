/*
 * Compiles the GameSettings loader and builds the shared blink material on demand.
 */
#include "helpers/Settings/GameSettings.h"

#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(GameSettings);

Material GameSettings::blinkAnimationMaterial() {
    static const EngineLocal<Material> shared;
    const GameSettings& settings = Instance();
    // With no colours nothing is stored, so the next call looks again.
    if (!*shared && !settings._blinkColors.empty())
        *shared = Material::Blink(settings._blinkColors, settings._blinkSeconds);
    return *shared;
}

} // namespace quillrun
