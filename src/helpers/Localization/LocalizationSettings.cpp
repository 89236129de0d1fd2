/*
 * Answers from the one settings instance, comparing languages by their lower-case names.
 */
#include "helpers/Localization/LocalizationSettings.h"

#include "engine/Text/Utf8.h"
#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(LocalizationSettings);

const std::string& LocalizationSettings::localizationFile() {
    return Instance()._localizationFile;
}

Typeface LocalizationSettings::Font(std::string_view language) {
    const std::string name = ToLowerCase(language);
    // The first entry for a language wins, and a name that matches none, such as "undefined", gets
    // the default font.
    for (const FontData& custom : Instance()._customFonts) {
        if (LanguageName::Of(custom.language) == name)
            return custom.font;
    }
    return Instance()._defaultFont;
}

} // namespace quillrun
