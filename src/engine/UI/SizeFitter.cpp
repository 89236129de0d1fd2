/*
 * Asks the node's layout group for a size, or else its graphic, and writes it to the sides that
 * are set to fit; with neither, the size stays.
 */
#include "engine/UI/SizeFitter.h"

#include "engine/UI/Graphic.h"
#include "engine/UI/LayoutGroup.h"

namespace quillrun {
namespace {

float PreferredSize(const Node& node, Axis axis) {
    if (auto* group = node.Get<LayoutGroup>())
        return group->PreferredSize(axis);
    if (const auto* graphic = node.Get<Graphic>())
        return axis == Axis::Horizontal ? graphic->preferredWidth() : graphic->preferredHeight();
    return Along(axis, node.size());
}

} // namespace

void SizeFitter::SetFits(Axis axis, bool fits) {
    (axis == Axis::Horizontal ? _width : _height) = fits;
    MarkDirty();
}

// A group's answer is built from its children's present sizes, so theirs have to be settled before
// this runs.
void SizeFitter::Resize(Axis axis) {
    if (axis == Axis::Horizontal && _width)
        node().setWidth(PreferredSize(node(), axis));
    else if (axis == Axis::Vertical && _height)
        node().setHeight(PreferredSize(node(), axis));
}

} // namespace quillrun
