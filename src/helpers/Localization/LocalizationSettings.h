#pragma once

#include "engine/Storage/Fields.h"
#include "engine/Text/Typeface.h"
#include "helpers/Localization/LanguageName.h"
#include "helpers/Singleton/QvScriptableSingleton.h"

#include <vector>

namespace quillrun {

/// A language with a font of its own.
struct FontData {
    Language language = Language::English;
    Typeface font = Typeface::Standard;

    QUILLRUN_FIELDS(language, font)
};

/// Names the resource that holds the texts, and the font of each language.
class LocalizationSettings : public QvScriptableSingleton<LocalizationSettings> {
public:
    static const std::string& localizationFile();
    /// The default font, unless the language has its own.
    static Typeface Font(std::string_view language);

private:
    std::string _localizationFile;
    Typeface _defaultFont = Typeface::Standard;
    std::vector<FontData> _customFonts;

    QUILLRUN_FIELDS(_localizationFile, _defaultFont, _customFonts)
};

} // namespace quillrun
