/*
 * Checks the localization table that the game ships with, not the manager that reads it. The
 * fixture loads the table from the settings' file, and the tests walk its keys and languages for
 * blanks, lost placeholders, untranslated English, incomplete plurals and characters without a
 * glyph. Another test scans the source and settings files for quoted keys and looks each one up in
 * the table. The helpers that decide these cases have small tests of their own, since a helper
 * that is too lenient would let the large tests pass silently.
 */
#include "engine/Storage/Resources.h"
#include "engine/Text/ArabicShaper.h"
#include "engine/Text/Fonts.h"
#include "engine/Text/Utf8.h"
#include "helpers/Localization/LocalizationSettings.h"
#include "helpers/Localization/TextTable.h"
#include "tests/support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace quillrun {
namespace {

constexpr std::string_view English = LanguageName::English;

/// The placeholders and icons of a text, which every translation must have too. A stray brace counts as one.
std::set<std::string_view> Fixtures(std::string_view text) {
    // The placeholders are views into the given text, which must outlive the set. As it is a set,
    // a translation may reorder or repeat them.
    std::set<std::string_view> fixtures;
    // The closing brace is left out: "{0} keys" gives "{0". Without a closing brace the rest of
    // the text is taken, so a stray brace hardly ever matches that of another language.
    for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1))
        fixtures.insert(text.substr(at, text.substr(at).find('}')));
    for (const std::string_view icon : {"@", "^", "Ξ"}) {
        if (text.find(icon) != std::string_view::npos)
            fixtures.insert(icon);
    }
    return fixtures;
}

// Languages whose characters are looked up in the font set for them. The others must do with the
// game's own font.
bool UsesFallbackFont(std::string_view language) {
    return language == LanguageName::Chinese || language == LanguageName::Japanese ||
           language == LanguageName::Korean || language == LanguageName::Arabic;
}

/// Our own names, which every language writes as English does.
const std::set<std::string_view> OwnNames = {"Skipits", "Premium"};

/// The words that a language takes from English or shares with it, letter for letter.
const std::map<std::string_view, std::set<std::string_view>> SharedWords = {
    {LanguageName::French,
     {"Arcade", "Axolotl", "Cactus", "Distance", "Dragon", "Jaguar", "Jungle", "Max", "Missions", "Pause",
      "Score", "Toucan"}},
    {LanguageName::German,
     {"Arcade", "Axolotl", "Bravo", "Cloud", "Events", "Jaguar", "Magnet", "Pause", "Start"}},
    {LanguageName::Italian,
     {"Arcade", "Axolotl", "Bravo", "Cactus", "Cloud", "Fan", "club", "Max", "Record"}},
    {LanguageName::Spanish, {"Arcade", "Cactus", "Jaguar"}},
    {LanguageName::Portuguese, {"Bravo", "Jaguar"}},
    {LanguageName::Turkish, {"Arcade", "Bravo", "Jaguar"}},
    {LanguageName::Polish, {"Arcade", "Jaguar", "Ocean", "Start"}},
};

// Latin letters only: ASCII and the accented ones up to U+024F, without the multiplication and
// division signs that lie among them. Cyrillic, Arabic or Japanese characters therefore end a word
// and never form one.
bool IsLetter(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z') ||
           (character >= U'\u00C0' && character <= U'\u024F' && character != U'\u00D7' &&
            character != U'\u00F7');
}

/// The words of a text, without the letters in its placeholders.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::u32string word;
    int braces = 0;
    for (const char32_t character : DecodeUtf8(text)) {
        // The depth changes before the letter test, so "Start {count}" gives only "Start". A brace
        // is no letter and also ends the word before it.
        braces += character == U'{' ? 1 : character == U'}' ? -1 : 0;
        if (braces == 0 && IsLetter(character)) {
            word += character;
        } else if (!word.empty()) {
            words.push_back(EncodeUtf8(word));
            word.clear();
        }
    }
    // A word that runs to the end of the text has nothing after it to close it.
    if (!word.empty())
        words.push_back(EncodeUtf8(word));
    return words;
}

/// Units such as h and m, and numbers and symbols, are written alike everywhere; so are the words above.
bool MaySpellAsEnglish(std::string_view text, std::string_view language) {
    const auto shared = SharedWords.find(language);
    // A text without words passes, as "@|{0}" does. One word that is not allowed is enough to fail
    // the rest.
    return std::ranges::all_of(Words(text), [&](const std::string& word) {
        // The size is in UTF-8 bytes, so a single accented letter already counts as two.
        return word.size() <= 2 || OwnNames.contains(word) ||
               (shared != SharedWords.end() && shared->second.contains(word));
    });
}

/// The quoted keys that a line names: whole ones, stems that the code completes, and patterns with {}.
std::vector<std::string> NamedKeys(std::string_view line) {
    std::vector<std::string> keys;
    for (std::size_t at = line.find("\"str."); at != std::string_view::npos;
         at = line.find("\"str.", at + 1)) {
        const std::size_t end = line.find('"', at + 1);
        const std::string_view key = line.substr(at + 1, end - at - 1);
        // A space or a comma marks a sentence, such as a log message that starts with a key.
        if (end != std::string_view::npos && key.find_first_of(" ,") == std::string_view::npos)
            keys.emplace_back(key);
        // Goes on behind the closing quote. An unclosed quote must leave the loop here, because
        // npos + 1 wraps to 0 and would start the search over from the beginning of the line.
        at = end;
        if (at == std::string_view::npos)
            break;
    }
    return keys;
}

/// Whether a key named in the code stands for a row: as it is, as the stem of a plural, as the start of a key
/// that the code completes, or as a pattern in which {} stands for anything.
bool StandsForARow(const TextTable& table, const std::string& named) {
    // Two plural forms are enough here; that the third exists too is checked by the test of the
    // plural families.
    if (table.HasKey(named) || (table.HasKey(named + ".1") && table.HasKey(named + ".2")))
        return true;
    const std::size_t hole = named.find("{}");
    // Without a hole the position is npos, and the head is the whole name.
    const std::string head = named.substr(0, hole);
    const std::string tail = hole == std::string::npos ? "" : named.substr(hole + 2);
    // Only a hole or a final dot says that the code completes the key. Anything else had to match
    // above.
    if (hole == std::string::npos && !named.ends_with('.'))
        return false;
    return std::ranges::any_of(table.keys(), [&](const std::string& key) {
        // The key must be longer than both ends together, so that something fills the hole and the
        // ends do not overlap. For "str.p.{}.head" they take 6 + 5 characters, and "str.p.3.head"
        // has 12.
        return key.size() > head.size() + tail.size() && key.starts_with(head) && key.ends_with(tail);
    });
}

class ShippedTexts : public EngineTest {
protected:
    TextTable table{Resources::current().Read(LocalizationSettings::localizationFile())};
};

TEST_F(ShippedTexts, EveryRowHasAllLanguagesWithThePlaceholdersOfEnglish) {
    // These two stop the test, because the loops below would pass over an empty table without
    // checking anything.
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

TEST_F(ShippedTexts, NoTranslationIsTheEnglishLeftStanding) {
    for (const std::string& key : table.keys()) {
        const std::string_view english = table.Text(key, English);
        for (const std::string& language : table.languages()) {
            // Equal texts are only suspicious. The shared words of the language decide whether
            // they may stay.
            if (language != English && table.Text(key, language) == english) {
                EXPECT_TRUE(MaySpellAsEnglish(english, language)) << key << " in " << language;
            }
        }
    }
}

TEST(SameAsEnglish, OnlyUnitsSymbolsAndTheSharedWordsOfThatLanguage) {
    // Once the placeholders are gone only "h" and "m" remain, and both are short enough to be
    // units.
    EXPECT_TRUE(MaySpellAsEnglish("{0}h {1}m", LanguageName::German));
    EXPECT_TRUE(MaySpellAsEnglish("@|{0}", LanguageName::Arabic));
    EXPECT_TRUE(MaySpellAsEnglish("Fan club", LanguageName::Italian));
    EXPECT_TRUE(MaySpellAsEnglish("Ξ|{0} Skipits", LanguageName::Polish));
    // The lists belong to one language each: the words allowed in Italian fail in German.
    EXPECT_FALSE(MaySpellAsEnglish("Fan club", LanguageName::German));
    EXPECT_FALSE(MaySpellAsEnglish("Start {count}", LanguageName::Spanish));
    // Each word must pass by itself: German shares "Start", but not "now".
    EXPECT_FALSE(MaySpellAsEnglish("Start now", LanguageName::German));
}

/// The sources are read as they stand, so that a key in a path that no test or script reaches is checked too.
TEST_F(ShippedTexts, EveryKeyThatTheCodeOrTheSettingsNameIsInTheTable) {
    const std::filesystem::path root = QUILLRUN_SOURCE_DIR;
    // Counts the keys found, so that a wrong folder or a broken search cannot pass as a clean
    // result.
    int named = 0;
    for (const char* folder : {"src", "tools", "assets/settings"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h" && extension != ".json")
                continue;
            std::ifstream file(entry.path());
            int number = 0;
            for (std::string line; std::getline(file, line);) {
                // Counted from 1, so that a failure names the line as an editor shows it.
                ++number;
                for (const std::string& key : NamedKeys(line)) {
                    ++named;
                    EXPECT_TRUE(StandsForARow(table, key))
                        << key << " at " << std::filesystem::relative(entry.path(), root).string() << ":"
                        << number;
                }
            }
        }
    }
    EXPECT_GT(named, 100);
}

TEST(NamedKeys, WholeKeysStemsAndPatterns) {
    // One plain key, one plural with two forms, and one key with a number in the middle for the
    // patterns.
    TextTable table("key,english\nstr.a.b,x\nstr.n.1,x\nstr.n.2,x\nstr.p.3.head,x\n");
    EXPECT_EQ(NamedKeys(R"(Add("str.a.b", 1); Key("str.n", n); fmt::format("str.p.{}.head", i))"),
              (std::vector<std::string>{"str.a.b", "str.n", "str.p.{}.head"}));
    EXPECT_EQ(NamedKeys(R"(Log("str.a is gone"))"), std::vector<std::string>{});
    for (const std::string_view key : {"str.a.b", "str.n", "str.p.{}.head", "str.p."})
        EXPECT_TRUE(StandsForARow(table, std::string(key))) << key;
    // In order: a stem without plural forms, a key longer than its row, a tail that no row has, a
    // start that no row has, and a whole key with a dot too many.
    for (const std::string_view key : {"str.a", "str.a.b.c", "str.p.{}.tail", "str.q.", "str.p.3.head."})
        EXPECT_FALSE(StandsForARow(table, std::string(key))) << key;
}

TEST_F(ShippedTexts, EveryPluralFamilyHasItsThreeForms) {
    std::map<std::string, std::set<std::string>> endings;
    for (const std::string& key : table.keys()) {
        const size_t dot = key.rfind('.');
        // Only an ending made of digits counts: "str.n.1" goes into family "str.n" as ".1".
        if (dot != std::string::npos && key.find_first_not_of("0123456789", dot + 1) == std::string::npos)
            endings[key.substr(0, dot)].insert(key.substr(dot));
    }
    // A family with any other number in it is a numbered list.
    const std::set<std::string> pluralForms{".1", ".2", ".5"};
    for (const auto& [family, numbers] : endings) {
        // Takes the families whose endings all lie among the plural ones: {.1, .2} is taken and
        // fails for want of .5, while {.1, .2, .3} is passed over. std::ranges::includes needs
        // sorted ranges, which sets are.
        if (std::ranges::includes(pluralForms, numbers)) {
            EXPECT_EQ(numbers, pluralForms) << family;
        }
    }
}

TEST_F(ShippedTexts, TheFontsHaveEveryCharacterAndLatinAndCyrillicNeedOnlyOurOwn) {
    Fonts fonts;
    for (const std::string& language : table.languages()) {
        const auto check = [&](std::string_view text, std::string_view where) {
            // Labels can show a text in upper case, and Arabic is drawn in its joined forms. Both
            // may need characters that the table itself does not contain.
            const std::string shown = ArabicShaper::Shape(text, {}) + ToUpperCase(text);
            for (const char32_t character : DecodeUtf8(shown)) {
                const bool drawn = UsesFallbackFont(language)
                                       ? fonts.HasGlyph(character, LocalizationSettings::Font(language))
                                       : fonts.HasOwnGlyph(character);
                // A line break is never drawn and needs no glyph.
                EXPECT_TRUE(drawn || character == U'\n')
                    << EncodeUtf8({&character, 1}) << " of " << where << " in " << language;
            }
        };
        // The language's own name is checked in the same font as its texts.
        check(LanguageName::LocalizedName(language), "the language's name");
        for (const std::string& key : table.keys())
            check(table.Text(key, language), key);
    }
}

} // namespace
} // namespace quillrun
