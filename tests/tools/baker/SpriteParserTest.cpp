/*
 * Parses sprite text into frames, inks, pivots and borders, and checks copies made from another
 * sprite with options. Flag is the common source: a 3x2 sprite with three frames, whose uneven
 * art, pivot and border make a wrong turn or flip show. The last test sends such sprites through
 * the atlas encoding and back.
 */
#include "tools/baker/Sprites/SpriteParser.h"

#include "tools/baker/Sources.h"

#include <gmock/gmock.h>

namespace quillrun {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A frame as its source would show it, with slashes between the rows.
std::string Rows(const SpriteArt& art, int frame = 0) {
    std::string rows;
    // Frames hold their bottom row first, so the rows are walked from the top index down to match
    // the source.
    for (int y = art.size.y - 1; y >= 0; --y) {
        // The pixel values 0 to 3 index the four characters of the source.
        for (int x = 0; x < art.size.x; ++x)
            rows += ".#ox"[static_cast<int>(art.frames[frame][y * art.size.x + x])];
        rows += y > 0 ? "/" : "";
    }
    return rows;
}

// Mixes in comments, a CRLF line end and a blank line that parts two blocks of frames.
constexpr std::string_view Flag = "// A flag.\n"
                                  "sprite flag 3x2 inks=yellow,102030 pivot=1,0 border=1,0,2,1\n"
                                  "#o. ### // two frames\n"
                                  "x.. ...\r\n"
                                  "\n"
                                  "ooo\n"
                                  "..o\n";

TEST(SpriteParser, ReadsFramesAcrossAndDown) {
    const SpriteArt flag = ParseSprites(Flag, "a.sprites").at(0);
    // Two frames side by side in the first block become 0 and 1; the block below adds frame 2.
    ASSERT_EQ(flag.frames.size(), 3u);
    EXPECT_EQ(Rows(flag, 0), "#o./x..");
    EXPECT_EQ(Rows(flag, 1), "###/...");
    EXPECT_EQ(Rows(flag, 2), "ooo/..o");
    EXPECT_EQ(flag.firstInk, 0xFFFFF600);
    EXPECT_EQ(flag.secondInk, 0xFF102030);
}

TEST(SpriteParser, ACopyTakesItsPivotAndBorderAlong) {
    const struct {
        // Flips come before turns, whatever the order written: "turn=90 flip-x" mirrors the art to
        // .o#/..x and then turns it counter-clockwise, which gives #x/o./...
        std::string options, rows;
        // Measured in pixels from the bottom left corner. A turn of the 2 high flag takes (x, y)
        // to (2 - y, x), so (1, 0) becomes (2, 1).
        Vec2 pivot;
        // In the order left, bottom, right, top. A turn moves top to left and left to bottom, so
        // {1, 0, 2, 1} becomes {1, 1, 0, 2}.
        SpriteBorder border;
    } cases[] = {
        {"flip-x", ".o#/..x", {2, 0}, {2, 0, 1, 1}},
        {"flip-y", "x../#o.", {1, 2}, {1, 1, 2, 0}},
        {"turn=90", "../o./#x", {2, 1}, {1, 1, 0, 2}},
        {"turn=90 flip-x", "#x/o./..", {2, 2}, {1, 2, 0, 1}},
        {"frames=2,0 pivot=0.5,1", "ooo/..o", {0.5f, 1}, {1, 0, 2, 1}},
        {"scale=2", "##oo../##oo../xx..../xx....", {2, 0}, {2, 0, 4, 2}},
    };
    for (const auto& [options, rows, pivot, border] : cases) {
        // Index 1, as the flag itself is sprite 0.
        const SpriteArt copy = ParseSprites(std::string(Flag) + "sprite copy = flag " + options, "a").at(1);
        EXPECT_EQ(Rows(copy), rows) << options;
        EXPECT_EQ(copy.pivot, pivot) << options;
        EXPECT_EQ(copy.border, border) << options;
    }
}

TEST(SpriteParser, NamesTheLineOfEachFault) {
    // Parsing goes on after some faults: the last case expects two of them in one message, a line
    // for each.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"##\n", "a:1: error: expected 'sprite"},
        {"sprite a 2x2\n##\n#\n", "a:3: error: frame 0 is 1 wide"},
        {"sprite a 2x2\n## ##\n##\n", "a:3: error: this row has 1 frames"},
        {"sprite a 2x2\n##\n\n##\n", "a:2: error: this block of 'a' has 1 rows"},
        {"sprite a 1x1\n*\n", "a:2: error: '*' holds"},
        {"sprite a 0x1\n", "a:1: error: '0' is not"},
        {"sprite a 1x1\n", "a:1: error: the sprite has no rows"},
        {"sprite a 1x1 inks=pink\n#\n", "unknown ink 'pink'"},
        {"sprite a 1x1 border=1,0,1,0\n#\n", "larger than the sprite"},
        {"sprite a 1x1\n#\nsprite a 1x1\n#\n", "a:3: error: there is already"},
        {"sprite a 1x1\n#\nsprite b = a frames=1\n", "a:3: error: '1' is not a number from 0 to 0"},
        {"sprite a 1x1 flip\n#\nsprite b = c\n", "unknown option 'flip'\na:3: error: there is no sprite 'c'"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { ParseSprites(fault.first, "a"); },
                    ThrowsMessage<BakeError>(HasSubstr(fault.second)));
}

TEST(AtlasFile, KeepsEverythingAndRefusesAnyShorterFile) {
    // The turned copy is 2x3, so the atlas holds sprites of different sizes.
    const std::vector<SpriteArt> sprites = ParseSprites(std::string(Flag) + "sprite up = flag turn=90", "a");
    const std::string bytes = EncodeAtlas(sprites);
    EXPECT_EQ(DecodeAtlas(bytes), sprites);
    // Tries every cut from the empty file to one byte short.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(DecodeAtlas(bytes.substr(0, length))) << length;
}

} // namespace
} // namespace quillrun
