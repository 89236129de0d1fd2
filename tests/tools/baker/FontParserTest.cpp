/*
 * Parses small pixel fonts from text and compares the glyphs, drawn back as rows of # and dots,
 * with the expected pictures. One source serves both the composing test and the round trip through
 * bytes. The fault cases check the file, line and wording of the BakeError.
 */
#include "tools/baker/Fonts/FontParser.h"

#include "tools/baker/Sources.h"

#include <gmock/gmock.h>

namespace quillrun {
namespace {

// The diaeresis U+0308 comes in two widths, 4 and 3, so a test can see which one a letter gets.
// The last line copies Latin A, on the right, to the Cyrillic letter on the left.
constexpr std::string_view Source = R"(font line=8 baseline=1 leading=1
glyphs 3 A a i ı
### .... # .
#.# #### . .
#.# #### # #

marks above U+0308 U+0308
#..# #.#

marks tail U+0328
#

same А=A
)";

std::string Picture(const Glyph& glyph) {
    std::string picture;
    for (int row = 0; row < glyph.height; ++row) {
        for (int x = 0; x < glyph.width; ++x)
            picture += glyph.InkAt(x, row) ? '#' : '.';
        picture += ' ';
    }
    return picture;
}

TEST(FontParser, ComposesAccentedLettersFromTheMarkThatCentres) {
    const PixelFont font = ParseFont(Source, "a.font");
    EXPECT_EQ(Picture(font.glyphs.at(U'Ä')), "#.# ... ### #.# #.# ");
    EXPECT_EQ(Picture(font.glyphs.at(U'ä')), "#..# .... #### #### ");
    EXPECT_EQ(Picture(font.glyphs.at(U'ą')), "#### #### ...# ");
    // Built on ı: the dot of i would add rows between the mark and the stem.
    EXPECT_EQ(Picture(font.glyphs.at(U'ï')), "#.# ... .#. ");
    // The mark is 3 wide and ı is 1 wide, so it reaches one pixel out on either side.
    EXPECT_EQ(font.glyphs.at(U'ï').left, -1);
    // Three rows of A, an empty row and the mark make 5.
    EXPECT_EQ(font.glyphs.at(U'Ä').top, 5);
    EXPECT_EQ(font.glyphs.at(U'А'), font.glyphs.at(U'A'));
    // The source has no acute mark.
    EXPECT_FALSE(font.glyphs.contains(U'á'));
}

TEST(FontParser, TheBakedFormReadsBackButNotWhenCutShort) {
    const PixelFont font = ParseFont(Source, "a.font");
    const std::string bytes = font.ToBytes();
    EXPECT_EQ(PixelFont::FromBytes(bytes), font);
    EXPECT_FALSE(PixelFont::FromBytes(bytes.substr(0, bytes.size() - 1)));
    EXPECT_FALSE(PixelFont::FromBytes("no font at all"));
}

TEST(FontParser, NamesTheLineOfAFault) {
    const std::pair<std::string, std::string> cases[] = {
        {"glyphs 2 A B\n## ##\n##", "a.font:4: error: the row has 1 glyphs"},
        {"glyphs 2 A\n##\n###", "a.font:4: error: ### is not 2 wide"},
        {"glyphs 1 A\n#o", "a.font:3: error: a pixel"},
        {"glyphs 1 A A\n# #", "a.font:2: error: A is drawn twice"},
        {"glyphs 1 AB\n#", "a.font:2: error: AB is neither"},
        {"same B=A", "a.font:2: error: B=A does not name"},
        {"blank | wide", "a.font:2: error: expected N"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { ParseFont("font line=8 baseline=1 leading=1\n" + fault.first, "a.font"); },
                    testing::ThrowsMessage<BakeError>(testing::HasSubstr(fault.second)));
    }
}

} // namespace
} // namespace quillrun
