/*
 * Checks a label's placement, size and drawing against numbers worked out by hand from the simple
 * shape of H. At size 8 a row of n of them is 5n - 1 wide and a line is 8 high, with 1 between
 * lines. A change to the text, the node's size or an option shows in the drawn font size without a
 * frame being run. RunFrames is needed only where a layout controller resizes the node, as Fitter
 * does.
 */
#include "engine/UI/Label.h"

#include "engine/Render/DrawList.h"
#include "engine/Render/Rasterizer.h"
#include "engine/UI/LayoutController.h"
#include "engine/UI/Layouts.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

class Fitter : public LayoutController {
    void Resize(Axis axis) override {
        const Label& label = *node().Get<Label>();
        // Changes the size along the asked axis and keeps the other, because the height may depend
        // on the width set before it.
        node().setSize(
            With(axis, node().size(), Along(axis, {label.preferredWidth(), label.preferredHeight()})));
    }
};

/// Each H is 4 wide and 6 high, with a gap of 1.
class LabelTest : public EngineTest {
protected:
    Bitmap Picture(float pixelsPerUnit) const {
        DrawList list;
        // The blue background differs from both the white ink and the black outline, so the pixel
        // counts cannot mix them up.
        list.Reset({120, 120}, {0, 0, 1});
        list.setView(Affine::From({60, 60}, 0, {pixelsPerUnit, pixelsPerUnit}));
        label.Draw(list, label.color());
        Bitmap picture;
        Rasterizer().Draw(list, picture);
        return picture;
    }

    Node& node = Node::Create();
    Label& label = node.Add<Label>("HH");
};

TEST_F(LabelTest, AlignsOnWholeUnitsAndTurnsOnlyLeftToRight) {
    node.setPivot(At::BottomLeft);
    node.setSize({20, 12});
    const struct {
        Vec2 alignment;
        bool rightToLeft;
        // The text is 9 by 8 in a box of 20 by 12, so 11 and 4 are left over. The center would lie
        // at 5.5 and goes down to 5. Turning to right-to-left moves text from the left to the
        // right, while centered and right-aligned text stays.
        Vec2 corner;
    } cases[] = {{At::TopLeft, false, {0, 4}}, {At::Center, false, {5, 2}}, {At::BottomRight, false, {11, 0}},
                 {At::TopLeft, true, {11, 4}}, {At::Center, true, {5, 2}},  {At::Right, true, {11, 2}}};
    for (const auto& [alignment, rightToLeft, corner] : cases) {
        label.setAlignment(alignment);
        label.setRightToLeft(rightToLeft);
        EXPECT_EQ(label.textRect(), (Rect{corner.x, corner.y, 9, 8}));
    }
}

TEST_F(LabelTest, ShrinksToItsRectangleAndGrowsBack) {
    node.setSize({15, 8});
    label.setText("HHHH");
    // Four letters are 19 wide at size 8. Size 7 still needs over 16, and size 6 needs 14.25,
    // which fits into 15.
    EXPECT_EQ(label.drawnFontSize(), 6);
    EXPECT_FALSE(label.overflows());
    label.setText("HHH");
    EXPECT_EQ(label.drawnFontSize(), 8);
    // Now the height decides: a line of size 8 is 8 high, so the size falls to 7.
    node.setHeight(7);
    EXPECT_EQ(label.drawnFontSize(), 7);
    label.setShrinksToFit(false);
    EXPECT_EQ(label.drawnFontSize(), 8);
    EXPECT_TRUE(label.overflows());
}

TEST_F(LabelTest, WrapsBeforeItShrinks) {
    node.setSize({10, 17});
    label.setWraps(true);
    label.setText("HH HH");
    EXPECT_EQ(label.drawnFontSize(), 8);
    // Two lines of 8 and the gap of 1 fill the height exactly, so there is no need to shrink.
    EXPECT_EQ(label.preferredHeight(), 17);
    label.setText("HH HH HH");
    // Three lines need 26. Size 6 would take 19.5 of the 17 there are, and size 5 takes 16.25.
    EXPECT_EQ(label.drawnFontSize(), 5);
    // The preferred height is that of the full size, not of the shrunken text.
    EXPECT_EQ(label.preferredHeight(), 26);
}

TEST_F(LabelTest, ASoftBreakGivesWayOnlyWhereOneLineFitsAtNoSmallerSize) {
    node.setSize({40, 12});
    label.setText("HH\nHH");
    EXPECT_EQ(label.drawnLayout().lines.size(), 2);
    // The fixed break makes two lines, 17 high in a box of 12.
    EXPECT_LT(label.drawnFontSize(), 8);
    label.setSoftBreaks(true);
    EXPECT_EQ(label.drawnLayout().lines.size(), 1);
    EXPECT_EQ(label.drawnFontSize(), 8);
    node.setWidth(10);
    // In a width of 10 the single line would have to shrink, so the break is kept.
    EXPECT_EQ(label.drawnLayout().lines.size(), 2);
    label.setText("HHHH");
    // Without a break in the text there is nothing to fall back on, and the line shrinks instead.
    EXPECT_EQ(label.drawnLayout().lines.size(), 1);
}

TEST_F(LabelTest, AFitterFollowsTheTextUpToTheMaximumWidthAndIgnoresAnUnchangedOne) {
    node.Add<Fitter>();
    label.setMaxWidth(15);
    RunFrames();
    EXPECT_EQ(node.size(), (Vec2{9, 8}));
    label.setText("HHHH");
    RunFrames();
    // The text would be 19 wide, so the width stops at 15 and the font shrinks to 6, which the
    // preferred height then follows.
    EXPECT_EQ(node.size(), (Vec2{15, 6}));
    EXPECT_EQ(label.drawnFontSize(), 6);

    const auto rebuilds = Layouts::current().rebuildCount();
    label.setText("HHHH");
    RunFrames();
    EXPECT_EQ(Layouts::current().rebuildCount(), rebuilds);
}

TEST_F(LabelTest, ASizeHandlerMayChangeTheLabelWithoutBeingReentered) {
    std::string calls;
    label.OnSizeChanged.Subscribe(label, [&] {
        calls += '(';
        label.setText("H");
        calls += ')';
    });
    label.setText("NN");
    // "NN" measures the same as "HH", so the handler is not called.
    EXPECT_EQ(calls, "");
    label.setText("HHH");
    // The change made inside the first call is reported after that call returns, hence "()()" and
    // not "(())". The second call sets the same text again, which changes nothing and ends the
    // chain.
    EXPECT_EQ(calls, "()()");
}

TEST_F(LabelTest, DrawsCrisplyBetweenPixelsWithItsOutlineBehind) {
    label.setText("H");
    label.setOutline(Color::Black());
    // At 3 pixels for a unit this lies about half a pixel off the grid on both axes, so without
    // snapping the edges would blend and the counts would fall short.
    node.setLocalPosition({0.15f, -0.17f});
    const Bitmap picture = Picture(3);
    constexpr int PixelsInUnit = 9;
    // Two stems of 6 and a crossbar of 2.
    constexpr int InkOfH = 14;
    EXPECT_EQ(std::ranges::count(picture.pixels(), ToPixel(Color::White())), InkOfH * PixelsInUnit);
    // The outline widens the letter's 4 by 6 to 6 by 8 and fills the spaces inside it, so whatever
    // is not ink there is black.
    EXPECT_EQ(std::ranges::count(picture.pixels(), Bitmap::Black), (6 * 8 - InkOfH) * PixelsInUnit);
}

} // namespace
} // namespace quillrun
