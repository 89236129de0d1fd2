/*
 * Sizes and places nodes by turning a few wishes into settings of SizeFitter, LayoutElement and
 * anchors. Fix, Hug and Expand first call Release, so that an earlier wish for the same axis
 * doesn't compete with the new one. Pin, Fill and Dock work through anchors, and so first have the
 * parent's layout ignore the node.
 */
#include "app/UI/Kit/Placement.h"

#include "app/UI/Kit/Look.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/LinearLayout.h"
#include "engine/UI/SizeFitter.h"

namespace quillrun {
namespace {

LayoutElement& ElementOf(Node& node) {
    auto* element = node.Get<LayoutElement>();
    return element ? *element : node.Add<LayoutElement>();
}

/// Stops whatever has been deciding that side.
void Release(Node& node, Axis axis) {
    if (auto* fitter = node.Get<SizeFitter>())
        fitter->SetFits(axis, false);
    auto* element = node.Get<LayoutElement>();
    // A layout element claims room by flexibility along the flow and by stretching across it. In a
    // row, releasing the width resets the flexibility, and releasing the height ends the
    // stretching.
    if (element && Placement::FlowAround(node) == axis)
        element->setFlexibility(0);
    else if (element)
        element->setStretched(false);
}

void LeaveLayout(Node& node) {
    if (node.parent() && node.parent()->Get<LayoutGroup>())
        ElementOf(node).setIgnored(true);
}

} // namespace

std::optional<Axis> Placement::FlowAround(const Node& node) {
    const auto* layout = node.parent() ? node.parent()->Get<LinearLayout>() : nullptr;
    // Without a linear layout above, the empty optional equals neither axis, so comparisons with
    // it are false.
    return layout ? std::optional(layout->direction()) : std::nullopt;
}

void Placement::Fix(Node& node, Axis axis, float length) {
    Release(node, axis);
    node.setSize(With(axis, node.size(), length));
}

void Placement::Hug(Node& node, Axis axis) {
    Release(node, axis);
    if (auto* fitter = node.Get<SizeFitter>())
        fitter->SetFits(axis, true);
    else
        node.Add<SizeFitter>(axis == Axis::Horizontal ? Fit::Width : Fit::Height);
}

void Placement::Expand(Node& node, Axis axis, float weight) {
    Release(node, axis);
    if (FlowAround(node) == axis)
        ElementOf(node).setFlexibility(weight);
    else
        ElementOf(node).setStretched(true);
}

void Placement::Span(Node& node) {
    // A loose node keeps this width; in a row or column, Expand then lets the layout decide.
    node.setWidth(Look::LooseWidth);
    if (FlowAround(node))
        Expand(node, Axis::Horizontal);
}

void Placement::Pin(Node& node, Vec2 place, Vec2 offset) {
    LeaveLayout(node);
    // Read before the anchors move and set again after, since the size of a node with stretched
    // anchors depends on them.
    const Vec2 size = node.size();
    node.SetAnchor(place);
    node.setPivot(place);
    node.setSize(size);
    node.setAnchoredPosition(offset);
}

void Placement::Fill(Node& node, Padding margins) {
    LeaveLayout(node);
    Release(node, Axis::Horizontal);
    Release(node, Axis::Vertical);
    node.SetAnchors(At::BottomLeft, At::TopRight);
    node.SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

void Placement::Dock(Node& node, Vec2 edge, float inset, float sideMargin) {
    const Axis along = edge.x == At::Center.x ? Axis::Horizontal : Axis::Vertical;
    // Points inwards from the edge: with an inset of 6, the bottom edge gives (0, 6) and the top
    // edge (0, -6).
    Pin(node, edge, (At::Center - edge) * (2 * inset));
    Release(node, along);
    node.SetAnchors(With(along, edge, 0), With(along, edge, 1));
    // With anchors at 0 and 1 the delta is added to the parent's length: a side margin of 4 in a
    // parent of 100 leaves 92.
    node.setSizeDelta(With(along, node.sizeDelta(), -2 * sideMargin));
}

} // namespace quillrun
