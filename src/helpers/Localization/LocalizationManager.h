#pragma once

#include "engine/Text/Typeface.h"
#include "engine/Text/Utf8.h"
#include "helpers/Localization/TextParams.h"
#include "helpers/Localization/TextTable.h"
#include "helpers/Singleton/QvSingleton.h"

namespace quillrun {

/// Keeps the current language and answers texts by key. A missing translation falls back to the default
/// language; a missing key is logged as an error and gives an empty text.
class LocalizationManager : public QvSingleton<LocalizationManager> {
public:
    static inline const ClassSignal<> OnLanguageChanged;

    /// Reads the game's table and sets the language. Only the first call does anything.
    void Initialize(std::string_view language);
    /// The same with a given table.
    void Initialize(std::string_view language, TextTable table);

    /// Answers the language now in effect: the default one for a name that the table lacks, and an empty text
    /// before Initialize.
    std::string SetLanguage(std::string_view language);

    bool HasKey(std::string_view key) const { return _table.HasKey(key); }
    /// The text as the table has it.
    std::string GetTextValue(std::string_view key) const;
    /// The text with its placeholders filled, and shaped when the language is Arabic.
    std::string GetTextValue(std::string_view key, const TextParams& args) const;
    /// The key of the plural form that goes with the number: the prefix with ".1", ".2" or ".5".
    std::string GetKeyWithPrefixForNumber(std::string_view keyPrefix, int number) const;

    const std::string& currentLanguage() const { return _language; }
    std::string currentLanguageLocalizedName() const;
    std::string defaultLanguage() const;
    const std::vector<std::string>& languages() const { return _table.languages(); }
    bool isRtl() const;
    Casing casing() const;
    Typeface font() const { return _font; }

private:
    static constexpr const char* Undefined = "undefined";

    static TextTable ReadLocalisations();

    bool _isInitialized = false;
    std::string _language = Undefined;
    Typeface _font = Typeface::Standard;
    TextTable _table;
};

} // namespace quillrun
