#include "engine/Storage/Resources.h"
#include "engine/Text/ArabicShaper.h"
#include "engine/Text/Fonts.h"
#include "engine/Text/Utf8.h"
#include "helpers/Localization/LocalizationSettings.h"
#include "helpers/Localization/TextTable.h"
#include "tests/support/EngineTest.h"

#include <set>

namespace quillrun {
namespace {

constexpr std::string_view English = LanguageName::English;

/// The placeholders and icons of a text, which every translation must have too. A stray brace counts as one.
std::set<std::string_view> Fixtures(std::string_view text) {
    std::set<std::string_view> fixtures;
    for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1))
        fixtures.insert(text.substr(at, text.substr(at).find('}')));
    for (const std::string_view icon : {"@", "^", "Ξ"}) {
        if (text.find(icon) != std::string_view::npos)
            fixtures.insert(icon);
    }
    return fixtures;
}

bool UsesFallbackFont(std::string_view language) {
    return language == LanguageName::Chinese || language == LanguageName::Japanese ||
           language == LanguageName::Korean || language == LanguageName::Arabic;
}

class ShippedTexts : public EngineTest {
protected:
    TextTable table{Resources::current().Read(LocalizationSettings::localizationFile())};
};

TEST_F(ShippedTexts, EveryRowHasAllLanguagesWithThePlaceholdersOfEnglish) {
    ASSERT_EQ(std::ssize(table.languages()), static_cast<int>(Language::Count));
    ASSERT_FALSE(table.keys().empty());
    for (const std::string& key : table.keys()) {
        for (const std::string& language : table.languages()) {
            EXPECT_FALSE(IsBlank(table.Text(key, language))) << key << " in " << language;
            EXPECT_EQ(Fixtures(table.Text(key, language)), Fixtures(table.Text(key, English)))
                << key << " in " << language;
        }
    }
}

TEST_F(ShippedTexts, EveryPluralFamilyHasItsThreeForms) {
    std::map<std::string, std::set<std::string>> endings;
    for (const std::string& key : table.keys()) {
        const size_t dot = key.rfind('.');
        if (dot != std::string::npos && key.find_first_not_of("0123456789", dot + 1) == std::string::npos)
            endings[key.substr(0, dot)].insert(key.substr(dot));
    }
    // A family with any other number in it is a numbered list.
    const std::set<std::string> pluralForms{".1", ".2", ".5"};
    for (const auto& [family, numbers] : endings) {
        if (std::ranges::includes(pluralForms, numbers)) {
            EXPECT_EQ(numbers, pluralForms) << family;
        }
    }
}

TEST_F(ShippedTexts, TheFontsHaveEveryCharacterAndLatinAndCyrillicNeedOnlyOurOwn) {
    Fonts fonts;
    for (const std::string& language : table.languages()) {
        const auto check = [&](std::string_view text, std::string_view where) {
            const std::string shown = ArabicShaper::Shape(text, {}) + ToUpperCase(text);
            for (const char32_t character : DecodeUtf8(shown)) {
                const bool drawn = UsesFallbackFont(language)
                                       ? fonts.HasGlyph(character, LocalizationSettings::Font(language))
                                       : fonts.HasOwnGlyph(character);
                EXPECT_TRUE(drawn || character == U'\n')
                    << EncodeUtf8({&character, 1}) << " of " << where << " in " << language;
            }
        };
        check(LanguageName::LocalizedName(language), "the language's name");
        for (const std::string& key : table.keys())
            check(table.Text(key, language), key);
    }
}

} // namespace
} // namespace quillrun
