/*
 * Lays out short texts and checks where lines break, how large they measure and which glyphs they
 * use. Most cases go through Lay, and the wrapping cases take the box width from a sample text
 * laid out in the same fonts, so they need no widths in numbers. The later tests ask Fonts and
 * FallbackFont directly for glyphs, to check bold, Japanese and missing ones and how many are
 * kept.
 */
#include "engine/Text/TextLayout.h"

#include "engine/Text/FittedText.h"
#include "engine/Text/Fonts.h"
#include "engine/Text/Utf8.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

class TextLayoutTest : public EngineTest {
protected:
    TextLayout Lay(std::string_view text, TextStyle style = {}) { return TextLayout::Of(text, style, fonts); }

    /// The lines of a text in a box exactly as wide as `widest`.
    std::vector<std::string> Wrapped(std::string_view text, std::string_view widest) {
        std::vector<std::string> lines;
        // The sample is laid out without a wrap width first, and its measured width then becomes
        // the limit for the real text.
        for (const TextLayout::Line& line : Lay(text, {.wrapWidth = Lay(widest).size.x}).lines)
            lines.push_back(EncodeUtf8(line.text));
        return lines;
    }

    Fonts fonts;
};

TEST_F(TextLayoutTest, BreaksLinesWhereEachScriptAllows) {
    // Spaces at a break vanish, while an empty line between two breaks stays. A word wider than
    // the box keeps a line to itself and is not cut. A hyphen stays at the end of its line, and a
    // spaced exclamation mark stays with its word. Chinese may break between ideographs, but a
    // full stop may not begin a line, so the character before it moves down too; a number also
    // stays with its counter, though "收集25" alone would fit. Korean breaks at the space, not
    // inside a word. An empty text still has one line.
    const struct {
        std::string_view text;
        std::string_view widest;
        std::vector<std::string> lines;
    } cases[] = {
        {"ONE TWO  SIX", "ONE TWO", {"ONE TWO", "SIX"}},
        {"A\n\nB", "AAAA", {"A", "", "B"}},
        {"A TREASURE B", "AAA", {"A", "TREASURE", "B"}},
        {"BOSS-KAMPF", "KAMPF", {"BOSS-", "KAMPF"}},
        {"TU AS GAGNÉ !", "TU AS GAGNÉ", {"TU AS", "GAGNÉ !"}},
        {"打开史诗宝箱", "打开史诗", {"打开史诗", "宝箱"}},
        {"打开宝箱。好", "打开宝箱", {"打开宝", "箱。好"}},
        {"收集25个金币", "收集25", {"收集", "25个", "金币"}},
        {"남은 시간", "남은 시", {"남은", "시간"}},
        {"", "A", {""}},
    };
    for (const auto& [text, widest, lines] : cases)
        EXPECT_EQ(Wrapped(text, widest), lines) << text;
}

TEST_F(TextLayoutTest, AFittedTextTakesAWordDownToALastLineOfOneWord) {
    const auto fitted = [&](std::string_view text, std::string_view widest) {
        FittedText fit;
        const float width = Lay(widest).size.x;
        std::vector<std::string> lines;
        for (const TextLayout::Line& line :
             fit.Fit(text, {.style = {.wrapWidth = width}, .limit = {width, FittedText::NoLimit}}, fonts)
                 .layout()
                 .lines)
            lines.push_back(EncodeUtf8(line.text));
        return lines;
    };
    // Filling the first line as far as it goes would give "DOUBLE TAP FOR A" and leave "SHIELD"
    // alone on the last line.
    EXPECT_THAT(fitted("DOUBLE TAP FOR A SHIELD", "DOUBLE TAP FOR A"),
                testing::ElementsAre("DOUBLE TAP", "FOR A SHIELD"));
    EXPECT_THAT(fitted("CADA CORRIDA X2", "CADA CORRIDA"), testing::ElementsAre("CADA", "CORRIDA X2"));
    EXPECT_THAT(fitted("ONE TWO THREE", "ONE TWO THREE"), testing::ElementsAre("ONE TWO THREE"));
    // The box is just as wide as "TREASURE", so "A" cannot move down beside it, and the last line
    // keeps its one word.
    EXPECT_THAT(fitted("A TREASURE", "TREASURE"), testing::ElementsAre("A", "TREASURE"));
}

TEST_F(TextLayoutTest, BoldFallbackGlyphsAreWiderByAPixelAndKeepEveryStroke) {
    const SizedGlyph plain = fonts.Find(U'中', 12);
    const SizedGlyph bold = fonts.Find(U'中', 12, Typeface::Standard, true);
    ASSERT_TRUE(plain.glyph && bold.glyph);
    EXPECT_EQ(bold.glyph->width, plain.glyph->width + 1);
    EXPECT_EQ(bold.glyph->advance, plain.glyph->advance + 1);
    int plainInk = 0;
    int boldInk = 0;
    for (int row = 0; row < plain.glyph->height; ++row) {
        // The loop runs over the wider bold glyph, so the plain one is also asked about the column
        // just past its right edge.
        for (int x = 0; x < bold.glyph->width; ++x) {
            // Fails where the plain glyph has ink and the bold one has none, so thickening may add
            // ink but not move or lose a stroke.
            EXPECT_TRUE(!plain.glyph->InkAt(x, row) || bold.glyph->InkAt(x, row));
            plainInk += plain.glyph->InkAt(x, row);
            boldInk += bold.glyph->InkAt(x, row);
        }
    }
    EXPECT_GT(boldInk, plainInk * 3 / 2);
    // The pointers are compared: a letter such as A gets the very same glyph whether or not bold
    // is asked for.
    EXPECT_EQ(fonts.Find(U'A', 12, Typeface::Standard, true).glyph, fonts.Find(U'A', 12).glyph);
}

TEST_F(TextLayoutTest, ArabicLinesFollowInReadingOrderAndEachRunsRightToLeft) {
    // The text is broken in reading order first, so the first line holds the first word and the
    // number. Then each line is turned round for drawing, which puts "12" at the left with its
    // digits still in order.
    EXPECT_THAT(Wrapped("سلام 12 باب", "سلام 12"),
                testing::ElementsAre("12 \uFEE1\uFEFC\uFEB3", "\uFE8F\uFE8E\uFE91"));
}

TEST_F(TextLayoutTest, MeasuresInkWithoutTheLastGapAndKeepsCountersStill) {
    // Two letters of 4 and one gap of 1 make 9; the gap after the last letter does not count. Two
    // lines of 8 with 1 between them make 17, and an accented capital needs more.
    EXPECT_EQ(Lay("HH").size, (Vec2{9, 8}));
    EXPECT_EQ(Lay("HH\nH").size, (Vec2{9, 17}));
    EXPECT_GT(Lay("HH\nÉ").size.y, 17);
    // A counter would shift from side to side as it runs if one digit were narrower than another.
    for (const int size : {8, 12}) {
        for (const char digit : std::string_view("123456789"))
            EXPECT_EQ(Lay({&digit, 1}, {size}).size.x, Lay("0", {size}).size.x) << digit;
    }
}

TEST_F(TextLayoutTest, ReportsAndMarksCharactersThatNoFontHas) {
    const TextLayout layout = Lay("語\U0001F600\U0001F600\u200F");
    // The emoji occurs twice but is reported once. Both occurrences still get a glyph, which with
    // the ideograph makes three, while the invisible direction mark is neither drawn nor reported.
    EXPECT_EQ(layout.missing, U"\U0001F600");
    EXPECT_EQ(layout.lines[0].glyphs.size(), 3u);
    EXPECT_FALSE(fonts.HasGlyph(U'\U0001F600'));
}

TEST_F(TextLayoutTest, OurFontHasEveryLetterOfItsLanguagesInBothCases) {
    const std::string letters = "abcdefghijklmnopqrstuvwxyz àáâãäæçèéêëìíîïñòóôõöœùúûüÿß ğış ąćęłńśźż "
                                "абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
    for (const char32_t letter : DecodeUtf8(letters + ToUpperCase(letters) + "İ¡¿«»@^Ξ|"))
        EXPECT_TRUE(fonts.HasOwnGlyph(letter)) << EncodeUtf8({&letter, 1});
}

TEST_F(TextLayoutTest, JapaneseHasItsOwnIdeographs) {
    // Chinese and Japanese share this code point but draw it differently, so the typeface has to
    // choose the shape. The glyphs are compared by content, not by address.
    EXPECT_NE(*fonts.Find(U'直', 8, Typeface::Japanese).glyph, *fonts.Find(U'直', 8).glyph);
}

TEST_F(TextLayoutTest, AMissingFallbackFontIsNamedAndHasNoGlyphs) {
    FallbackFont font("nowhere.otf");
    // A font file that cannot be opened leaves an error in the log and not an exception, so the
    // object can still be asked for glyphs.
    EXPECT_TRUE(log.TakeError("nowhere.otf"));
    EXPECT_EQ(font.Find(U'語'), nullptr);
}

TEST_F(TextLayoutTest, TheFallbackFontKeepsABoundedNumberOfGlyphsAndAHeldOneStaysWhole) {
    FallbackFont font("/usr/share/fonts/opentype/unifont/unifont.otf");
    // Sharing ownership keeps this glyph alive after the font has dropped it to make room.
    const std::shared_ptr<const Glyph> held = font.Find(U'語', true);
    ASSERT_TRUE(held);
    // A separate copy of the drawing, to compare with both the held glyph and the one made anew
    // later.
    const Glyph drawn = *held;
    // Ideographs, plain and bold, twice as many as the font keeps.
    for (char32_t character = U'\u4E00'; character < U'\u4E00' + FallbackFont::MostKeptGlyphs; ++character) {
        EXPECT_TRUE(font.Find(character));
        EXPECT_TRUE(font.Find(character, true));
    }
    EXPECT_EQ(font.keptGlyphs(), FallbackFont::MostKeptGlyphs);
    EXPECT_EQ(*held, drawn);
    // The glyph let go comes back as it was.
    EXPECT_EQ(*font.Find(U'語', true), drawn);
}

} // namespace
} // namespace quillrun
