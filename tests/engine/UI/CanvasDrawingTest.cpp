/*
 * Draws small canvases and compares the pixels, spelled as letters with a slash between rows, with
 * the expected picture. Screen makes one unit equal one pixel, so that a sprite of three columns
 * can be checked column by column. Cover adds an image that fills its parent, which lets the tests
 * stack images, clips, groups and inner canvases by nesting calls. An x in a picture is a pixel
 * where nothing was drawn.
 */
#include "engine/UI/AnimationTriggers.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectClip.h"
#include "tests/engine/Render/TestArt.h"
#include "tests/support/CanvasTest.h"

namespace quillrun {
namespace {

class CanvasDrawing : public CanvasTest {
protected:
    /// One screen pixel for each unit.
    std::string Screen(Vec2i size) {
        // Both sizes have to change together; with the old reference resolution the canvas would
        // scale the units.
        platform.display().setScreenSize(size);
        canvas.setReferenceResolution(size.ToVec2());
        return Spell(Renderer::current().Capture());
    }
    template <class... Args>
    static Image& Cover(Node& parent, Args... args) {
        Node& node = parent.AddChild();
        node.Stretch();
        return node.Add<Image>(args...);
    }

    const SpriteArt stripes = MakeArt({"#oo"});
    // The borders keep the outer columns at their own width, and just the middle one stretches.
    const SpriteArt frame = MakeArt({"#o#"}, {.left = 1, .right = 1});
};

TEST_F(CanvasDrawing, CanvasExpandsToTheScreensShape) {
    // One scale serves both axes, 2 for the first screen (324 / 162 and 720 / 360) and 3 for the
    // second, so units stay square.
    for (const auto& [screen, size] :
         {std::pair{Vec2i{324, 720}, Vec2{162, 360}}, {{648, 864}, {216, 288}}}) {
        platform.display().setScreenSize(screen);
        RunFrames();
        EXPECT_EQ(root.size(), size);
    }
}

TEST_F(CanvasDrawing, ImageSlicesTilesAndFills) {
    Image& image = Cover(root, Sprite(frame));
    EXPECT_EQ(Screen({5, 1}), "#ooo#");
    image.setMode(ImageMode::Centered);
    // Centered draws the sprite at its own size and leaves the rest of the rectangle empty.
    EXPECT_EQ(Screen({5, 1}), "x#o#x");
    image.setSprite(Sprite(stripes));
    image.setMode(ImageMode::Tiled);
    image.setTileOffset({2, 0});
    // The offset of 2 starts the pattern at its third column, so one "o" comes before the next
    // "#".
    EXPECT_EQ(Screen({5, 1}), "o#oo#");

    // Filling cuts the picture and does not squeeze it: the whole would be "o#/o#", and each
    // origin keeps its half unmoved.
    image.setFillAmount(0.5f);
    for (const auto& [origin, picture] : {std::pair{FillOrigin::Left, "ox/ox"},
                                          {FillOrigin::Right, "x#/x#"},
                                          {FillOrigin::Top, "o#/xx"},
                                          {FillOrigin::Bottom, "xx/o#"}}) {
        image.setFillOrigin(origin);
        EXPECT_EQ(Screen({2, 2}), picture);
    }
}

TEST_F(CanvasDrawing, ClipBesideAFillShowsChildrenOnlyOverTheFilledPart) {
    Image& fill = Cover(root, Red);
    fill.setFillAmount(0.5f);
    Cover(fill.node(), Green);
    // The fill limits the image's own drawing, not its children, so the green child still covers
    // all four pixels.
    EXPECT_EQ(Screen({4, 1}), "oooo");
    fill.node().Add<RectClip>();
    EXPECT_EQ(Screen({4, 1}), "ooxx");
}

TEST_F(CanvasDrawing, GroupAlphasMultiplyButStopAtAnInnerCanvas) {
    root.Add<CanvasGroup>(0.5f);
    Cover(root, Red).node().Add<CanvasGroup>(0.5f);
    // Two groups at one half leave a quarter of the red.
    EXPECT_NEAR(ToColor(PixelAt({})).r, 0.25f, 0.01f);

    Node& inner = root.AddChild();
    // As first sibling it would lie behind the red image, but an inner canvas has its own place in
    // the drawing order and appears on top.
    inner.SetAsFirstSibling();
    inner.Add<Canvas>(1);
    Cover(inner, Green);
    EXPECT_EQ(PixelAt({}), ToPixel(Green));
}

TEST_F(CanvasDrawing, TriggerReplacesTheClipThatIsPlaying) {
    Image& image = Cover(root);
    auto& triggers = root.Add<AnimationTriggers>();
    triggers.Define("idle", image, {Sprite(frame), Sprite(stripes)}, 10, Tween::Forever)
        .Define("fall", image, {Sprite(stripes), Sprite(frame)}, 10);
    triggers.SetTrigger("idle");
    RunSeconds(0.35f);
    // At ten sprites a second, 0.35 seconds lead to index 3, which in a loop of two is the second
    // sprite.
    EXPECT_EQ(image.sprite(), Sprite(stripes));
    triggers.SetTrigger("fall");
    RunSeconds(0.4f);
    // The new clip plays once and rests on its last sprite. Had the idle clip gone on, it would be
    // at index 7 by now and show the stripes.
    EXPECT_EQ(image.sprite(), Sprite(frame));
}

} // namespace
} // namespace quillrun
