/*
 * Loads small tables into the localization manager and checks which text, language, font and
 * plural key it answers with. Initialize takes the wanted language and the table, and SetLanguage
 * then switches between the table's columns. The last tests cover the helpers that work without
 * the manager: filling placeholders and naming languages.
 */
#include "helpers/Localization/LocalizationManager.h"

#include "helpers/Localization/LanguageName.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

// The header mixes case and padding, which must not matter. Elvish is a language that the game
// does not know, and str.gap has a text in English only.
constexpr std::string_view Table = "key, Russian ,elvish,ENGLISH,arabic,japanese\n"
                                   "str.hello,Привет,, Hello {0},سلام {0},やあ\n"
                                   "str.gap, ,,Fallback,,\n";

class LocalizationManagerTest : public EngineTest {
protected:
    LocalizationManager& texts = LocalizationManager::Instance();
};

TEST_F(LocalizationManagerTest, AnswersNothingBeforeItIsInitialized) {
    EXPECT_EQ(texts.SetLanguage("english"), "");
    EXPECT_TRUE(log.TakeError("[LocalizationManager] not initialized"));
    EXPECT_EQ(texts.GetTextValue("str.play"), "");
    EXPECT_TRUE(log.TakeError("[LocalizationManager] Not Initialized"));
    EXPECT_FALSE(texts.HasKey("str.play"));
    EXPECT_EQ(texts.currentLanguage(), "undefined");
}

TEST_F(LocalizationManagerTest, PutsKnownLanguagesFirstAndAnnouncesOnlyRealChanges) {
    int changes = 0;
    LocalizationManager::OnLanguageChanged.Subscribe(texts, [&] { ++changes; });
    texts.Initialize("", TextTable(Table));
    // The order is not that of the columns: known languages come in a fixed order, and the unknown
    // elvish goes last.
    EXPECT_THAT(texts.languages(),
                testing::ElementsAre("english", "japanese", "russian", "arabic", "elvish"));
    EXPECT_EQ(texts.currentLanguage(), "english");
    // A language that the table lacks leaves English in place and announces nothing, and a second
    // Initialize is ignored, so the count stays at 1.
    EXPECT_EQ(texts.SetLanguage("french"), "english");
    texts.Initialize("russian");
    EXPECT_EQ(changes, 1);

    EXPECT_EQ(texts.SetLanguage("japanese"), "japanese");
    EXPECT_EQ(texts.font(), Typeface::Japanese);
    // A blank name selects the default language. This is a real change from Japanese, the third
    // after the start and Japanese itself.
    EXPECT_EQ(texts.SetLanguage(" "), "english");
    EXPECT_EQ(texts.font(), Typeface::Standard);
    EXPECT_EQ(changes, 3);
}

TEST_F(LocalizationManagerTest, FallsBackToTheDefaultLanguageAndLogsAMissingKey) {
    texts.Initialize("russian", TextTable(Table));
    EXPECT_EQ(texts.GetTextValue("str.hello"), "Привет");
    // The Russian cell holds only a space, which counts as missing.
    EXPECT_EQ(texts.GetTextValue("str.gap"), "Fallback");
    EXPECT_EQ(texts.GetTextValue("str.none", {1}), "");
    EXPECT_TRUE(log.TakeError("[LocalizationManager] No localization key found: str.none"));
}

TEST_F(LocalizationManagerTest, ShapesArabicOnlyWithTheParameterForm) {
    texts.Initialize("arabic", TextTable(Table));
    // Without parameters the text comes back raw, placeholder included. With them the letters take
    // their joined forms, lam and alef as one character, and 7 is filled in.
    EXPECT_EQ(texts.GetTextValue("str.hello"), "سلام {0}");
    EXPECT_EQ(texts.GetTextValue("str.hello", {7}), "\uFEB3\uFEFC\uFEE1 7");
}

TEST_F(LocalizationManagerTest, SkipsBadRowsAndLoadsTheRest) {
    texts.Initialize("french",
                     TextTable("key,english,french\nstr.a,A,first\nstr.a,A,second\nstr.b,B\n ,x\nstr.c,C,c"));
    // The first row of a duplicate key wins. The row of str.b has one text for two languages and
    // is left out, yet the rows after it still load.
    EXPECT_TRUE(log.TakeError("[LocalizationManager] key duplicate found: str.a"));
    EXPECT_TRUE(log.TakeError("[LocalizationManager] key: str.b has wrong localizations count: 1"));
    EXPECT_EQ(texts.GetTextValue("str.a"), "first");
    EXPECT_FALSE(texts.HasKey("str.b"));
    EXPECT_EQ(texts.GetTextValue("str.c"), "c");
}

TEST_F(LocalizationManagerTest, PicksPluralForms) {
    const auto forms = [&](std::initializer_list<int> numbers) {
        std::string keys;
        // The prefix is empty, so each key is just its plural ending, and the endings are joined
        // into one string.
        for (const int number : numbers)
            keys += texts.GetKeyWithPrefixForNumber("", number);
        return keys;
    };
    texts.Initialize("russian", TextTable(Table));
    // In Russian the last digit decides, so 21 and 101 go with 1, and 22 with 2. The numbers 11,
    // 14 and 112 are exceptions and take .5.
    EXPECT_EQ(forms({1, 21, 101, 2, 4, 22}), ".1.1.1.2.2.2");
    EXPECT_EQ(forms({0, 5, 11, 14, 20, 25, 112}), ".5.5.5.5.5.5.5");
    texts.SetLanguage("english");
    // English has a form for exactly 1, so 21 takes .2 here.
    EXPECT_EQ(forms({1, 0, 2, 5, 21}), ".1.2.2.2.2");
}

TEST(TextParams, FillsPlaceholdersWithValuesOfAnyKind) {
    EXPECT_EQ(TextParams(3, "keys", 1.5f).Format("{1}: {0} x{2} {0}"), "keys: 3 x1.5 3");
    // A vector spreads over several placeholders: 4 and 5 become {0} and {1}, which makes the next
    // argument {2}. Its backslash and n turn into a line break.
    EXPECT_EQ(TextParams(std::vector{4, 5}, "\\n").Format("{0}{2}{1}"), "4\n5");
    // A value that looks like a placeholder is not filled again. Doubled braces give single ones,
    // and a placeholder without a value stays as written.
    EXPECT_EQ(TextParams("{1}", 2).Format("{0} {{0}} {2} {x} {"), "{1} {0} {2} {x} {");
}

TEST(LanguageName, KnowsCodesAndPickerNames) {
    // The part after a hyphen or an underscore is dropped before the lookup.
    EXPECT_EQ(LanguageName::GetLanguageFromCode("zh-Hans"), "chinese");
    EXPECT_EQ(LanguageName::GetLanguageFromCode("pt_BR"), "portuguese");
    EXPECT_EQ(LanguageName::GetLanguageFromCode("nl"), std::nullopt);
    EXPECT_EQ(LanguageName::LocalizedName("spanish"), "ESPAÑOL|(ES)");
    // The lookup ignores case and the Arabic name comes already shaped, while an unknown name is
    // returned as it is.
    EXPECT_EQ(LanguageName::LocalizedName("Arabic"), "\uFE8D\uFEDF\uFECC\uFEAE\uFE91\uFEF4\uFE94");
    EXPECT_EQ(LanguageName::LocalizedName("Elvish"), "Elvish");
}

} // namespace
} // namespace quillrun
