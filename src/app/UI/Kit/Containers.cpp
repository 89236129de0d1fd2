/*
 * Builds the kit's containers as child nodes and hands them back as widgets for further chaining.
 * Rows, columns, grids and cards share AddGroup, and panels build on AddColumn. Scrolling
 * containers put such a group inside a clipped viewport, and the ScrollView ties the two together.
 */
#include "app/UI/Kit/Containers.h"

#include "engine/UI/GridLayout.h"
#include "engine/UI/LinearLayout.h"
#include "engine/UI/RectClip.h"

namespace quillrun {
namespace {

constexpr Padding PanelPadding{.left = 8, .right = 8, .top = 7, .bottom = 10};
constexpr Padding CardPadding = Padding::Symmetric(5, 4);
constexpr float CardColumnGap = 2;
/// Keeps badges and focus marks inside the clip.
constexpr float ScrollPadding = 3;
constexpr float ScrollHeight = 120;

// The arguments after the name go to the layout's constructor in their order. The group spans and
// takes its height from its children, so a caller has only the width left to settle.
template <class Layout, class... Args>
Widget<> AddGroup(Node& parent, std::string name, Args... args) {
    const Widget<> group = parent.AddChild(std::move(name));
    group->Add<Layout>(args...);
    Placement::Span(group);
    return group.HugHeight().Mirrored(RtlMirror::Aspect::Layout);
}

// The image goes onto the group's own node, not a child, so it does not become an entry of the
// layout.
Widget<Image> Framed(Widget<> group, std::string_view sprite, Padding padding) {
    return group.Pad(padding)->Add<Image>(Sprite::Named(sprite));
}

Node& AddViewport(Node& parent) {
    Node& viewport = AddBox(parent, 0, ScrollHeight).Named("Scroll");
    Placement::Span(viewport);
    viewport.Add<RectClip>();
    // The image has no sprite; it is there as a hit target, so that touches between the entries
    // also land on the viewport.
    viewport.Add<Image>().setHitTarget(true);
    return viewport;
}

// `content` must be a direct child of the viewport, because its parent is the node that gets the
// ScrollView. The returned widget is therefore the viewport's, not the content's.
Widget<ScrollView> Scrolled(Widget<> content, Axis direction) {
    const bool vertical = direction == Axis::Vertical;
    content.Dock(vertical ? At::Top : At::Left)
        .Pad(vertical ? Padding::Symmetric(0, ScrollPadding) : Padding::Symmetric(ScrollPadding, 0));
    return content->parent()->Add<ScrollView>(content.Named("Content"), direction);
}

} // namespace

Widget<> AddBox(Node& parent, float width, float height) {
    return Widget(parent.AddChild()).Size(width, height);
}

Widget<> AddSpacer(Node& parent) {
    const Widget<> spacer = AddBox(parent);
    // Grows along the axis of the layout around it, or horizontally where there is none.
    Placement::Expand(spacer, Placement::FlowAround(spacer).value_or(Axis::Horizontal));
    return spacer;
}

Widget<> AddRow(Node& parent, float gap) {
    const Widget<> row = AddGroup<LinearLayout>(parent, "Row", Axis::Horizontal, gap);
    // Inside a column the row keeps the span it got from AddGroup. Anywhere else it hugs its
    // children.
    return Placement::FlowAround(row) == Axis::Vertical ? row : row.HugWidth();
}

Widget<> AddColumn(Node& parent, float gap) {
    return AddGroup<LinearLayout>(parent, "Column", Axis::Vertical, gap);
}

Widget<> AddGrid(Node& parent, Vec2 cellSize, int columns, float gap) {
    return AddGroup<GridLayout>(parent, "Grid", cellSize, Vec2{gap, gap}, columns);
}

Widget<Image> AddPanel(Node& parent) {
    const Widget<Image> panel = Framed(AddColumn(parent).Named("Panel"), "ui/frames/panel", PanelPadding);
    panel->setHitTarget(true);
    panel.node().setWidth(Look::PanelWidth);
    return panel;
}

Widget<Image> AddCard(Node& parent, Axis direction) {
    const float gap = direction == Axis::Horizontal ? Look::Gap : CardColumnGap;
    return Framed(AddGroup<LinearLayout>(parent, "Card", direction, gap), "ui/frames/card", CardPadding);
}

Widget<ScrollView> AddScrollList(Node& parent, Axis direction, float gap) {
    Node& viewport = AddViewport(parent);
    // The viewport is no column, so a row in it hugs its entries and can grow wider than the
    // viewport, which leaves something to scroll.
    return Scrolled(direction == Axis::Vertical ? AddColumn(viewport, gap) : AddRow(viewport, gap),
                    direction);
}

Widget<ScrollView> AddScrollGrid(Node& parent, Vec2 cellSize, int columns, float gap) {
    return Scrolled(AddGrid(AddViewport(parent), cellSize, columns, gap), Axis::Vertical);
}

} // namespace quillrun
