/*
 * Puts localizable labels on a node and checks the text they show as keys, parameters, the
 * language and the node's active state change. The manager is initialized in the fixture's
 * constructor, before a label is added, so a label finds its text at once. Later changes go
 * through the label's setters or through SetLanguage.
 */
#include "helpers/Localization/TextLocalizable.h"

#include "helpers/Localization/LocalizationManager.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

class TextLocalizableTest : public EngineTest {
protected:
    TextLocalizableTest() {
        // The blank cells of str.pair fall back to English. The Arabic text is only its
        // placeholder, which keeps shaping out of the alignment test.
        texts.Initialize("english", TextTable("key,english,turkish,japanese,arabic\n"
                                              "str.keys,{0} keys,{0} kilit,鍵{0},{0}\n"
                                              "str.pair,{0}{1}{2},,,\n"));
    }

    LocalizationManager& texts = LocalizationManager::Instance();
    Node& node = Node::Create();
};

TEST_F(TextLocalizableTest, ShowsItsKeyWithParametersOfAnyKind) {
    auto& label = node.Add<TextLocalizable>("str.keys", 5);
    // Labels show upper case unless told otherwise.
    EXPECT_EQ(label.text(), "5 KEYS");
    label.SetLocalizableKeyAndParams("str.pair", "up", "\\n", 1.5f);
    EXPECT_EQ(label.text(), "UP\n1.5");
    label.SetParams(std::vector<std::string>{"a", "b", "c"});
    label.setUpperCase(false);
    EXPECT_EQ(label.text(), "abc");
    label.setLocalizableKey("str.keys");
    // A new key keeps the parameters set before: "a" fills {0}, and "b" and "c" find no place.
    EXPECT_EQ(label.text(), "a keys");
}

TEST_F(TextLocalizableTest, FollowsTheLanguageWhileEnabledAndCatchesUpAfterwards) {
    auto& label = node.Add<TextLocalizable>("str.keys", 5);
    texts.SetLanguage("turkish");
    // The upper case follows the language too: a Turkish i becomes a dotted İ.
    EXPECT_EQ(label.text(), "5 KİLİT");
    node.SetActive(false);
    texts.SetLanguage("japanese");
    // An inactive node keeps the old text; activating it brings text and typeface up to date.
    EXPECT_EQ(label.text(), "5 KİLİT");
    node.SetActive(true);
    EXPECT_EQ(label.text(), "鍵5");
    EXPECT_EQ(label.typeface(), Typeface::Japanese);
}

TEST_F(TextLocalizableTest, ALeftAlignedLabelStandsRightInArabic) {
    auto& label = node.Add<TextLocalizable>("str.keys", 5);
    node.setSize({100, 8});
    label.setAlignment(At::Left);
    texts.SetLanguage("arabic");
    // The node is 100 wide around its centre, so its edges lie at -50 and 50. In Arabic the text
    // ends at the right edge, and English brings it back to the left one.
    EXPECT_EQ(label.textRect().max().x, 50);
    texts.SetLanguage("english");
    EXPECT_EQ(label.textRect().x, -50);
}

TEST_F(TextLocalizableTest, ADirectTextStaysUntilAKeyIsSetAgain) {
    auto& label = node.Add<TextLocalizable>("str.keys", 5);
    label.setText("direct");
    // The key is the same as before and must still replace the direct text.
    label.setLocalizableKey("str.keys");
    EXPECT_EQ(label.text(), "5 KEYS");
    // Without a key the label no longer follows the language, and an empty key does not count as
    // missing.
    label.setLocalizableKey("");
    label.setText("direct");
    texts.SetLanguage("turkish");
    EXPECT_EQ(label.text(), "direct");
    EXPECT_FALSE(label.keyIsMissing());
}

TEST_F(TextLocalizableTest, AMissingKeyCanBeFound) {
    const auto& label = node.Add<TextLocalizable>("str.none");
    EXPECT_TRUE(label.keyIsMissing());
    EXPECT_TRUE(log.TakeError("No localization key found: str.none"));
}

} // namespace
} // namespace quillrun
