/*
 * Draws small sprites into tiny captures and compares them with strings, one letter for each
 * pixel, so that draw order, flips, tiling and camera turns can be read off directly. The fixture
 * paints the camera's background blue, which spells as a dot, and its screen helper sizes display
 * and camera together before capturing. The last tests leave the strings behind: one counts pixels
 * of a single blended colour, the other asks when a frame is presented at all.
 */
#include "engine/Render/Renderer.h"

#include "engine/Render/Camera.h"
#include "engine/Render/SpriteRenderer.h"
#include "tests/engine/Render/TestArt.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

class Rendering : public EngineTest {
protected:
    Rendering() { camera.setBackgroundColor(Blue); }

    /// One screen pixel for each art pixel.
    std::string Screen(Vec2i size) {
        platform.display().setScreenSize(size);
        // The orthographic size is half the view's height in world units, hence the 2.
        camera.setOrthographicSize(size.y / (2 * PixelsPerUnit));
        return Spell(Renderer::current().Capture());
    }
    static SpriteRenderer& Show(const SpriteArt& art) {
        return Node::Create().Add<SpriteRenderer>(Sprite(art));
    }

    Camera& camera = Node::Create().Add<Camera>(1.44f);
    const SpriteArt red = MakeArt({"#"});
    const SpriteArt green = MakeArt({"o"});
    const SpriteArt black = MakeArt({"x"});
};

TEST_F(Rendering, LayerOutranksOrderWhichOutranksArrival) {
    SpriteRenderer& first = Show(black);
    SpriteRenderer& second = Show(red);
    SpriteRenderer& third = Show(green);
    EXPECT_EQ(Screen({1, 1}), "o");
    first.node().SetActive(false);
    EXPECT_EQ(Screen({1, 1}), "o");
    second.setSortingOrder(5);
    first.node().SetActive(true);
    EXPECT_EQ(Screen({1, 1}), "#");
    // Layer 1 with the default order beats order 5 on the default layer, because the order counts
    // only within a layer.
    third.setSortingLayer(1);
    EXPECT_EQ(Screen({1, 1}), "o");
    third.node().DestroyNow();
    second.setEnabled(false);
    EXPECT_EQ(Screen({1, 1}), "x");
}

TEST_F(Rendering, ASpriteFlipsAndGrowsAboutItsPivot) {
    SpriteArt art = MakeArt({"#o"});
    art.pivot = {0, 0};
    SpriteRenderer& renderer = Show(art);
    // The pivot is the art's lower left corner and sits at the screen's centre, between columns 3
    // and 4, so the sprite fills columns 4 and 5 of the upper row.
    EXPECT_EQ(Screen({8, 2}), "....#o../........");
    renderer.setFlipX(true);
    // Flipping about the left edge swings the sprite into columns 0 to 3. Tiling to 0.04 repeats
    // the two-pixel art twice, where stretching below makes each art pixel two wide.
    renderer.TileTo({0.04f, 0.01f});
    EXPECT_EQ(Screen({8, 2}), "o#o#..../........");
    renderer.setFlipY(true);
    renderer.StretchTo({0.04f, 0.01f});
    EXPECT_EQ(Screen({8, 2}), "......../oo##....");
}

TEST_F(Rendering, ARolledCameraShowsThingsWhereItSaysTheyAre) {
    const Vec2 place{5.035f, 2.005f};
    Show(red).node().setPosition(place);
    camera.node().setPosition({5, 2});
    camera.node().setRotation(90);
    EXPECT_EQ(Screen({2, 8}), "../../../../../../../.#");
    // With the camera turned by 90 degrees, the offset (0.035, 0.005) becomes 0.5 pixels right and
    // 3.5 down from the centre (1, 4), so (1.5, 0.5). Screen y counts from the bottom, while the
    // spelled rows start at the top.
    EXPECT_LT(Distance(camera.WorldToScreen(place), {1.5f, 0.5f}), 0.01f);
    EXPECT_LT(Distance(camera.ScreenToWorld({1.5f, 0.5f}), place), 0.0001f);
}

TEST_F(Rendering, TilesNeitherGapNorOverlapAtOddSizesFarFromTheOrigin) {
    const SpriteArt art = MakeArt(std::vector(12, std::string(12, '#')));
    constexpr float Far = 300;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            SpriteRenderer& tile = Show(art);
            tile.setAlpha(0.5f);
            tile.node().setPosition({column * 0.12f, Far + row * 0.12f});
            tile.node().setRotation(90.0f * (row + column));
            tile.node().setLocalScale({column % 3 == 0 ? -1.0f : 1.0f, 1});
        }
    }
    camera.setOrthographicSize(0.3f);
    // The view is 0.6 units high, so a tile of 0.12 covers a fifth of the height: 12.2 pixels at
    // 61 and 39.8 at 199. Edges thus fall between pixels in most pictures, while the view stays
    // inside the grid.
    for (int height = 61; height < 200; ++height) {
        camera.node().setPosition({0.3f + height * 0.0007f, Far + 0.3f + height * 0.0011f});
        const Bitmap picture = Renderer::current().Capture(camera, {height - 10, height});
        // The tiles are half transparent, so a gap would show bare blue and an overlap would blend
        // red twice; one colour throughout rules out both.
        EXPECT_EQ(std::ranges::count(picture.pixels(), 0xFF81007E), std::ssize(picture.pixels())) << height;
    }
}

TEST_F(Rendering, OnlyWatchedFramesThatDifferArePresented) {
    Renderer& renderer = Renderer::current();
    SpriteRenderer& dot = Show(red);
    dot.setMaterial(Material::Create());
    EXPECT_FALSE(renderer.Present());
    platform.display().setWatched(true);
    EXPECT_TRUE(renderer.Present());
    // Far above the camera's half height of 1.44, so the scene changes but the picture does not.
    Show(green).node().setPosition({0, 9});
    RunFrames();
    EXPECT_FALSE(renderer.Present());

    dot.material().SetColor(Material::FirstInk, Green);
    // A capture in between must not use up the pending difference: the next present still has to
    // report it.
    renderer.Capture();
    EXPECT_TRUE(renderer.Present());
    platform.display().setScreenSize({487, 864});
    EXPECT_TRUE(renderer.Present());
}

} // namespace
} // namespace quillrun
