/*
 * Draws small DrawLists with the Rasterizer and checks the pictures, often spelled as text with a
 * letter per pixel and a slash between rows, top row first. Begin resets the fixture's list to a
 * size and a blue background, which spells as a dot, and returns it for the first shape; Picture
 * then renders all that was added. Rectangles give left, bottom, width and height, with y pointing
 * up.
 */
#include "engine/Render/DrawList.h"

#include "engine/Render/Rasterizer.h"
#include "tests/engine/Render/TestArt.h"

#include <gmock/gmock.h>

#include <functional>

namespace quillrun {
namespace {

class Drawing : public testing::Test {
protected:
    DrawList& Begin(Vec2i size, double seconds = 0) {
        list.Reset(size, Blue, seconds);
        return list;
    }
    Bitmap Picture() {
        Bitmap picture;
        Rasterizer().Draw(list, picture);
        return picture;
    }

    DrawList list;
    const SpriteArt flagArt = MakeArt({"#o.", "x.."});
    const Sprite flag{flagArt};
};

TEST_F(Drawing, MirrorsAndQuarterTurnsAreExact) {
    const struct {
        float degrees;
        Vec2 scale;
        Vec2i screen;
        std::string expected;
    } cases[] = {
        {0, {1, 1}, {3, 2}, "#o./x.."},    {0, {-1, 1}, {3, 2}, ".o#/..x"},
        {0, {1, -1}, {3, 2}, "x../#o."},   {90, {1, 1}, {2, 3}, "../o./#x"},
        {180, {1, 1}, {3, 2}, "..x/.o#"},  {270, {1, 1}, {2, 3}, "x#/.o/.."},
        {90, {-1, 1}, {2, 3}, "#x/o./.."}, {0, {2, 1}, {6, 2}, "##oo../xx...."},
        {0, {0, 1}, {3, 2}, ".../..."},
    };
    for (const auto& [degrees, scale, screen, expected] : cases) {
        // Centring the art on a screen of its turned size lines texels up with pixels, so each
        // texel must land on exactly one. A quarter turn needs 2 by 3, and a scale of 0 draws
        // nothing.
        Begin(screen).AddSprite(flag, Rect::Around({}, {3, 2}),
                                Affine::From(screen.ToVec2() / 2, degrees, scale));
        EXPECT_EQ(Spell(Picture()), expected) << degrees;
    }
}

TEST_F(Drawing, AnyOtherAngleAgreesWithTheNearestQuarterTurn) {
    const auto turned = [&](float degrees) {
        Begin({16, 16}).AddSprite(flag, Rect::Around({}, {12, 8}), Affine::From({8, 8}, degrees, {-1, 1}));
        return Spell(Picture());
    };
    for (const float degrees : {0, 90, 180, 270})
        EXPECT_EQ(turned(degrees + 0.5f), turned(degrees));
    // The art is enlarged four times, so its one # texel fills about 4 * 4 = 16 pixels at any
    // angle.
    EXPECT_NEAR(std::ranges::count(turned(40), '#'), 16, 2);
}

TEST_F(Drawing, WindowsCropTileAndNeverShowTheirNeighbours) {
    Begin({2, 1}).AddWindow(flag, {0, 1, 2, 1}, {0, 0, 2, 1}, {});
    EXPECT_EQ(Spell(Picture()), "#o");
    // The window wraps around the art, which is 3 by 2: column -4 is column 2, and row -1 is row
    // 1, the top one.
    Begin({7, 1}).AddWindow(flag, {-4, -1, 7, 1}, {0, 0, 7, 1}, {});
    EXPECT_EQ(Spell(Picture()), ".#o.#o.");
    Begin({7, 2}).AddSprite(flag.SubRect({1, 1}, {1, 1}, {}), {-0.3f, -0.4f, 7.2f, 2.3f}, {});
    EXPECT_EQ(Spell(Picture()), "ooooooo/ooooooo");
}

TEST_F(Drawing, RowsOfAGridTiledUpwardsComeBackAsTheyWere) {
    // The rows show different parts, so a row shaded for one and laid down for the other shows.
    const SpriteArt art = MakeArt({"..#", "o.."});
    const Sprite sprite{art};
    Begin({3, 8}).AddWindow(sprite, {0, 0, 3, 4}, {0, 0, 3, 8}, {});
    EXPECT_EQ(Spell(Picture()), "..#/..#/o../o../..#/..#/o../o..");
    // Pixel centres fall exactly between texel rows here, and the upper row wins: the lowest pixel
    // samples at 0.5 + 0.5 = 1.
    Begin({3, 5}).AddWindow(sprite, {0, 0.5f, 3, 5}, {0, 0, 3, 5}, {});
    EXPECT_EQ(Spell(Picture()), "..#/o../..#/o../..#");
}

TEST_F(Drawing, BordersKeepTheirSizeUntilThereIsNoRoom) {
    const SpriteArt art = MakeArt({"####", "xo.#", "xxxx"}, {1, 1, 1, 1});
    Begin({6, 4}).AddSliced(Sprite(art), {0, 0, 6, 4}, {});
    EXPECT_EQ(Spell(Picture()), "######/xoo..#/xoo..#/xxxxxx");
    Begin({7, 3}).AddTiled(Sprite(art), {0, 0, 7, 3}, {});
    EXPECT_EQ(Spell(Picture()), "#######/xo.o.o#/xxxxxxx");
    // Two borders of 1 do not fit a width of 1, so each shrinks to a half, which the scale of 2
    // makes one pixel.
    Begin({3, 3}).AddSliced(Sprite(art), {0, 0, 1, 3}, Affine::From({}, 0, {2, 1}));
    EXPECT_EQ(Spell(Picture()), "##./x#./xx.");
}

TEST_F(Drawing, ClipsNestAndCutWithoutShifting) {
    Begin({6, 2}).PushClip({1, 0, 9, 2});
    // Only what both clips share is drawn, x from 1 to 3 and y from 1 to 2, while the art keeps
    // its place and size.
    list.PushClip({0, 1, 3, 5});
    list.AddSprite(flag, {0, 0, 6, 2}, {});
    list.PopClip();
    list.AddFill({0, 0, 6, 1}, {}, Green);
    list.PopClip();
    EXPECT_EQ(Spell(Picture()), ".#o.../.ooooo");
}

TEST_F(Drawing, OpacityAndCoverageBlendAlikeAtEveryColumn) {
    const std::uint8_t glyph[] = {128, 0};
    Begin({7, 3}).AddFill({0, 0, 7, 1}, {}, Red.WithAlpha(0.5f));
    // The first byte is the upper row: 128 covers row 2 about half, as the fill's opacity of 0.5
    // does in row 0, and the 0 leaves row 1 blue.
    list.AddCoverage({glyph, {1, 2}}, {0, 1, 7, 2}, {}, Red);
    const Bitmap picture = Picture();
    for (int x = 0; x < 7; ++x) {
        EXPECT_EQ(picture.At(x, 0), 0xFF81007E);
        EXPECT_EQ(picture.At(x, 1), ToPixel(Blue));
        EXPECT_EQ(picture.At(x, 2), 0xFF81007E);
    }
}

TEST_F(Drawing, ABitmapDrawnIntoAgainShowsNothingOfItsLastPicture) {
    const std::uint8_t solid[] = {255, 255};
    const std::uint8_t gapped[] = {255, 128};
    const struct {
        const char* name;
        std::function<void(DrawList&)> first;
    } cases[] = {
        {"an opaque fill",
         [](DrawList& list) {
             list.AddFill({0, 0, 4, 2}, {}, Red);
         }},
        {"a translucent fill",
         [](DrawList& list) {
             list.AddFill({0, 0, 4, 2}, {}, Red.WithAlpha(0.5f));
         }},
        {"solid coverage",
         [&](DrawList& list) {
             list.AddCoverage({solid, {1, 2}}, {0, 0, 4, 2}, {}, Red);
         }},
        {"coverage with a gap",
         [&](DrawList& list) {
             list.AddCoverage({gapped, {1, 2}}, {0, 0, 4, 2}, {}, Red);
         }},
        {"a fill short of the edge",
         [](DrawList& list) {
             list.AddFill({0, 0, 3, 2}, {}, Red);
         }},
    };
    for (const auto& [name, first] : cases) {
        SCOPED_TRACE(name);
        first(Begin({4, 2}));
        // This fill is translucent, so whatever the first shape left beneath it shows in the
        // result.
        list.AddFill({1, 0, 1, 1}, {}, Red.WithAlpha(0.25f));
        Bitmap reused({4, 2}, ToPixel(Green));
        Rasterizer().Draw(list, reused);
        Bitmap fresh({4, 2}, ToPixel(Blue));
        Rasterizer().Draw(list, fresh);
        EXPECT_EQ(reused, fresh);
        EXPECT_THAT(reused.pixels(), testing::Not(testing::Contains(ToPixel(Green))));
    }
}

TEST_F(Drawing, AMaterialRecoloursAllWhoShareItButNotACopy) {
    const auto drawn = [&](const Material& material, double seconds = 0) {
        Begin({3, 2}, seconds).AddSprite(flag, {0, 0, 3, 2}, {}, {}, material);
        return Spell(Picture());
    };
    const Material material = Material::Create();
    const Material shared = material;
    material.SetColor("_Color1", Green);
    // The copy has the green set before it was made but not the two colours set after, while
    // shared follows them all.
    const Material copy = material.Copy();
    material.SetColor("_Color2", Color::White());
    material.SetColor("_Color", Red);
    EXPECT_EQ(drawn(copy), "oo./x..");
    EXPECT_EQ(drawn(shared), "x#./x..");

    // Each colour lasts 0.25 seconds: 0.3 is in the second, and 0.5 is back at the first.
    const Material blink = Material::Blink({Red, Green}, 0.25f);
    EXPECT_EQ(drawn(blink, 0.3), "xo./x..");
    EXPECT_EQ(drawn(blink, 0.5), "#x./x..");
}

TEST_F(Drawing, HugeShapesAreCutAndBrokenOnesDropped) {
    // Neither the sprites at NaN and infinity nor the empty one may disturb this fill, which
    // reaches a billion beyond the screen.
    Begin({3, 1}).AddFill({-1e9f, -1e9f, 2e9f, 2e9f}, {}, Red);
    for (const float broken : {NAN, INFINITY})
        list.AddSprite(flag, {0, 0, 3, 2}, Affine::From({broken, 0}, 30, {1, 1}));
    list.AddSprite({}, {0, 0, 3, 2}, {});
    EXPECT_EQ(Spell(Picture()), "###");
}

} // namespace
} // namespace quillrun
