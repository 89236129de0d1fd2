/*
 * Every answer comes from one table, reached by index, by code prefix or by name. The name in
 * lower case is what the rest of the program stores and compares; the picker's spelling is only
 * for display, and may carry a country mark that the last two methods replace or cut off.
 */
#include "helpers/Localization/LanguageName.h"

#include "engine/Text/ArabicShaper.h"
#include "engine/Text/Utf8.h"

#include <algorithm>

namespace quillrun {
namespace {

/// Parts a picker name from the mark of its country.
constexpr char CountryMark = '|';

struct Names {
    const char* codePrefix;
    const char* name;
    const char* inPicker;
};

/// In the order of `Language`.
constexpr Names Known[] = {
    {"en", LanguageName::English, "ENGLISH"},
    {"zh", LanguageName::Chinese, "简体中文"},
    {"pt", LanguageName::Portuguese, "PORTUGUÊS|(PT)"},
    {"ja", LanguageName::Japanese, "日本語"},
    {"fr", LanguageName::French, "FRANÇAIS"},
    {"ko", LanguageName::Korean, "한국어"},
    {"de", LanguageName::German, "DEUTSCH"},
    {"ru", LanguageName::Russian, "РУССКИЙ"},
    {"it", LanguageName::Italian, "ITALIANO"},
    {"es", LanguageName::Spanish, "ESPAÑOL|(ES)"},
    {"ar", LanguageName::Arabic, "العربية"},
    {"tr", LanguageName::Turkish, "TÜRKÇE"},
    {"pl", LanguageName::Polish, "POLSKI"},
};
// `Of` uses the enum value as an index, so a new language needs a row at the same position; this
// check catches a wrong count but not a wrong order.
static_assert(std::size(Known) == static_cast<size_t>(Language::Count));

} // namespace

std::string LanguageName::Of(Language language) {
    const auto index = static_cast<size_t>(language);
    // A negative value turns into a huge index and so also gives the empty text.
    return index < std::size(Known) ? Known[index].name : "";
}

std::optional<std::string> LanguageName::GetLanguageFromCode(std::string_view code) {
    for (const Names& names : Known) {
        // Only the start is compared, with case: "pt-BR" matches "pt", "PT" does not.
        if (code.starts_with(names.codePrefix))
            return names.name;
    }
    return std::nullopt;
}

std::string LanguageName::LocalizedName(std::string_view language) {
    const std::string name = ToLowerCase(language);
    const Names* names = std::ranges::find(Known, name, &Names::name);
    if (names == std::end(Known))
        return std::string(language);
    // Arabic letters must be joined and ordered before they are drawn, so this one name goes
    // through the shaper.
    return name == Arabic ? ArabicShaper::Shape(names->inPicker, {.hinduDigits = true}) : names->inPicker;
}

std::string LanguageName::WithCountry(std::string_view name) {
    std::string spaced(name);
    std::ranges::replace(spaced, CountryMark, ' ');
    return spaced;
}

std::string LanguageName::WithoutCountry(std::string_view name) {
    return std::string(name.substr(0, name.find(CountryMark)));
}

} // namespace quillrun
