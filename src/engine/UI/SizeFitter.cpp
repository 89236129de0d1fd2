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

void SizeFitter::Resize(Axis axis) {
    if (axis == Axis::Horizontal && _sides != Fit::Height)
        node().setWidth(PreferredSize(node(), axis));
    else if (axis == Axis::Vertical && _sides != Fit::Width)
        node().setHeight(PreferredSize(node(), axis));
}

} // namespace quillrun
