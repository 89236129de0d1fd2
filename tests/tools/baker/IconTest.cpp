/*
 * Draws icons from parsed sprites and compares them pixel by pixel. Layers are stacked in the
 * order of the list, and the second argument is the side of the square that one art pixel becomes.
 */
#include "tools/baker/Sprites/Icon.h"

#include "tools/baker/Sources.h"
#include "tools/baker/Sprites/SpriteParser.h"

#include <gmock/gmock.h>

namespace quillrun {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel Clear = 0;
// The sprite source gives the inks as six hex digits; the pixels carry a full alpha byte on top.
constexpr Pixel Red = 0xFFFF0000;
constexpr Pixel Blue = 0xFF0000FF;
constexpr Pixel Black = Bitmap::Black;

TEST(Icon, DrawsLaterLayersOverEarlierOnesAndLeavesTheRestClear) {
    // In the art # is the first ink, o the second and x black. The x of front covers the top right
    // # of back, while its dots let back show through.
    const std::vector<SpriteArt> layers = ParseSprites("sprite back 2x2 inks=FF0000,0000FF\n"
                                                       "##\n"
                                                       "o#\n"
                                                       "sprite front 2x2\n"
                                                       ".x\n"
                                                       "..\n",
                                                       "icon.sprites");
    const Bitmap icon = DrawIcon(layers, 2);
    ASSERT_EQ(icon.size(), (Vec2i{4, 4}));
    // The top row of the art is the top row of the picture, and each pixel of the art is 2 x 2.
    const Pixel expected[4][4] = {
        {Red, Red, Black, Black}, {Red, Red, Black, Black}, {Blue, Blue, Red, Red}, {Blue, Blue, Red, Red}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(icon.At(x, y), expected[y][x]) << x << "," << y;

    // Alone, the front layer has nothing beneath its dots, so they must stay 0.
    const Bitmap front = DrawIcon({layers[1]}, 1);
    EXPECT_EQ(front.At(0, 0), Clear);
    EXPECT_EQ(front.At(0, 1), Clear);
}

TEST(Icon, RefusesLayersOfAnotherSize) {
    const std::vector<SpriteArt> layers =
        ParseSprites("sprite back 2x2\n##\n##\nsprite front 1x1\n#\n", "icon.sprites");
    // The error names the second layer, so back, the first, sets the size to match.
    EXPECT_THAT([&] { DrawIcon(layers, 1); }, ThrowsMessage<BakeError>(HasSubstr("front is 1x1")));
}

} // namespace
} // namespace quillrun
