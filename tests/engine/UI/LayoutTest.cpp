/*
 * Builds small trees of nodes under the canvas root, lets the layouts place them and compares
 * corners and sizes. Corners measures from the group's upper left corner downward, so expected
 * positions read like the padding and spacing that lead to them. The nested tests put a wrapping
 * label inside two fitted columns: widths have to pass down before the label knows its height, and
 * heights then pass back up. They also read the rebuild counter to see that unchanged content
 * causes no work.
 */
#include "engine/UI/GridLayout.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/LinearLayout.h"
#include "engine/UI/SizeFitter.h"
#include "tests/support/CanvasTest.h"

namespace quillrun {
namespace {

using testing::ElementsAre;

class Layout : public CanvasTest {
protected:
    static Node& Box(Node& parent, Vec2 size) {
        Node& box = parent.AddChild();
        box.setSize(size);
        return box;
    }
    /// The upper left corners of the active children, right and down from the group's.
    static std::vector<Vec2> Corners(const Node& group) {
        std::vector<Vec2> corners;
        const Rect outer = group.worldRect();
        // World rectangles have y pointing up, so the vertical distance is taken between the two
        // upper edges.
        for (const Node* child : group.children())
            if (const Rect inner = child->worldRect(); child->activeSelf())
                corners.push_back({inner.x - outer.x, outer.max().y - inner.max().y});
        return corners;
    }
};

TEST_F(Layout, RowFollowsAlignmentOrderAndMirroring) {
    Node& row = Box(root, {100, 40});
    auto& layout = row.Add<LinearLayout>(Axis::Horizontal, 4.0f);
    layout.setPadding({.left = 2, .right = 8, .top = 1, .bottom = 3});
    // The different pivot must not show in the result, since the layout places rectangles and not
    // pivots.
    Box(row, {10, 10}).setPivot(At::BottomLeft);
    Box(row, {50, 50}).SetActive(false);
    Box(row, {20, 20});

    const struct {
        Vec2 alignment;
        bool reversed, mirrored;
        // Padding leaves 90 by 36, and the two boxes with the gap take 34, so 56 are free.
        // Centered, the first box starts at 2 + 28 = 30, and the boxes lie 14 and 9 from the top
        // by their own heights. Reversing swaps the order from the same left edge. Mirroring
        // reflects the row, left padding included: 100 - 2 - 10 = 88, then 88 - 4 - 20 = 64.
        Vec2 first, second;
    } cases[] = {{At::TopLeft, false, false, {2, 1}, {16, 1}},
                 {At::Center, false, false, {30, 14}, {44, 9}},
                 {At::BottomRight, false, false, {58, 27}, {72, 17}},
                 {At::TopLeft, true, false, {26, 1}, {2, 1}},
                 {At::TopLeft, false, true, {88, 1}, {64, 1}}};
    for (const auto& [alignment, reversed, mirrored, first, second] : cases) {
        layout.setAlignment(alignment);
        layout.setReversed(reversed);
        layout.setMirrored(mirrored);
        RunFrames();
        EXPECT_THAT(Corners(row), ElementsAre(first, second));
    }
}

TEST_F(Layout, FlexibleChildrenShareWhatIsLeftInWholeUnits) {
    Node& row = Box(root, {101, 10});
    row.Add<LinearLayout>(Axis::Horizontal, 2.0f);
    Box(row, {20, 10});
    // The ignored box takes neither room nor a gap, whatever its width.
    Box(row, {500, 10}).Add<LayoutElement>().setIgnored(true);
    Box(row, {}).Add<LayoutElement>().setFlexibility(1);
    Box(row, {}).Add<LayoutElement>().setFlexibility(2);
    RunFrames();
    // The fixed box and two gaps leave 77 of 101. Shares of one and two thirds are 25.67 and
    // 51.33, which become 26 and 51 and still add up to 77.
    EXPECT_EQ(row.child(2).width(), 26);
    EXPECT_EQ(row.child(3).width(), 51);
}

TEST_F(Layout, GridWrapsFromItsStartCornerAndFitsItsRows) {
    Node& grid = Box(root, {25, 0});
    auto& layout = grid.Add<GridLayout>(Vec2{10, 8}, Vec2{2, 1});
    layout.setAlignment(At::TopLeft);
    grid.Add<SizeFitter>(Fit::Height);
    RunFrames();
    // Without children the grid has no rows, and no spacing either.
    EXPECT_EQ(grid.height(), 0);

    for (int i = 0; i < 3; ++i)
        grid.AddChild();
    RunFrames();
    // Two cells of 10 with a gap of 2 fit into 25 and a third does not, so there are two rows: 8 +
    // 1 + 8.
    EXPECT_EQ(grid.height(), 17);
    EXPECT_THAT(Corners(grid), ElementsAre(Vec2{0, 0}, Vec2{12, 0}, Vec2{0, 9}));
    layout.setStartCorner(At::BottomRight);
    RunFrames();
    // The cells fill from the lower right corner, but the block of 22 keeps its alignment at the
    // left, so the right column is still at 12.
    EXPECT_THAT(Corners(grid), ElementsAre(Vec2{12, 9}, Vec2{0, 9}, Vec2{12, 0}));
}

class NestedLayout : public Layout {
protected:
    static Node& Fitted(Node& parent, float width) {
        Node& column = Box(parent, {width, 0});
        column.Add<LinearLayout>(Axis::Vertical);
        column.Add<SizeFitter>(Fit::Height);
        // Stretching lets the parent column set the width, which is why the inner column can start
        // at 0.
        column.Add<LayoutElement>().setStretched(true);
        return column;
    }
    static Label& Paragraph(Node& parent) {
        Label& label = parent.AddChild().Add<Label>("word");
        label.setWraps(true);
        label.node().Add<SizeFitter>(Fit::Height);
        label.node().Add<LayoutElement>().setStretched(true);
        return label;
    }

    // Must be declared before the label, which is built inside it.
    Node& panel = Fitted(root, 30);
    Label& text = Paragraph(Fitted(panel, 0));
};

TEST_F(NestedLayout, ChangeReachesTheTopInOneFrameAndThenCostsNothing) {
    RunFrames();
    const float oneLine = panel.height();
    text.setText("word word word");
    RunFrames();
    // The panel grows within the frame in which the text changed, although an inner column lies
    // between them.
    EXPECT_GT(panel.height(), 2 * oneLine);

    const auto rebuilds = Layouts::current().rebuildCount();
    // Moving the panel changes no size, and the text set next is the same as before, so neither
    // may start a rebuild.
    panel.setAnchoredX(5);
    text.setText("word word word");
    RunFrames(3);
    EXPECT_EQ(Layouts::current().rebuildCount(), rebuilds);
}

TEST_F(NestedLayout, RebuildNowWorksWhileInactiveButLeavesADisabledFitterAlone) {
    panel.SetActive(false);
    text.setText("word word word");
    Layouts::RebuildNow(panel);
    // The panel's width of 30 has come down through the inner column, which began at 0.
    EXPECT_EQ(text.node().width(), 30);
    EXPECT_EQ(panel.height(), text.preferredHeight());

    panel.SetActive(true);
    panel.Get<SizeFitter>()->setEnabled(false);
    panel.setHeight(2);
    Layouts::RebuildNow(panel);
    // Rebuilding by hand respects the disabled fitter and leaves the height as it was set.
    EXPECT_EQ(panel.height(), 2);
    // Enabling it again is enough to have the height fitted by the next frames, with no further
    // call.
    panel.Get<SizeFitter>()->setEnabled(true);
    RunFrames();
    EXPECT_EQ(panel.height(), text.preferredHeight());
}

} // namespace
} // namespace quillrun
