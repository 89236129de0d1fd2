/*
 * Gathers the children that a layout places and turns a start and a length, counted from the left
 * or the top, into an anchored position.
 */
#include "engine/UI/LayoutGroup.h"

#include "engine/UI/LayoutElement.h"

namespace quillrun {

const std::vector<LayoutGroup::Item>& LayoutGroup::CollectItems() {
    _items.clear();
    for (int i = 0; i < node().childCount(); ++i) {
        Node& child = node().child(i);
        const auto* element = child.Get<LayoutElement>();
        if (child.activeSelf() && !(element && element->ignored()))
            _items.push_back({&child, element ? element->flexibility() : 0, element && element->stretched()});
    }
    if (_reversed)
        std::ranges::reverse(_items);
    return _items;
}

// The vertical alignment counts upwards but the start counts downwards, hence 1 - y: at y = 1 the
// start is 0, the top.
float LayoutGroup::AlignedStart(Axis axis, float length) const {
    return (Room(axis) - length) * (axis == Axis::Horizontal ? _alignment.x : 1 - _alignment.y);
}

void LayoutGroup::Place(Node& child, Axis axis, float start, float length) const {
    const Vec2 size = With(axis, child.size(), length);
    child.SetAnchor(At::TopLeft);
    child.setSize(size);
    if (axis == Axis::Vertical)
        return child.setAnchoredY(-std::floor(_padding.top + start) - length * (1 - child.pivot().y));
    const float lead = std::floor(_padding.left + start);
    // Mirrored in a node 200 wide, a lead of 10 and a length of 50 put the left edge at 140, and a
    // pivot of 0.5 puts the position at 165.
    child.setAnchoredX((_mirrored ? node().width() - lead - length : lead) + length * child.pivot().x);
}

} // namespace quillrun
