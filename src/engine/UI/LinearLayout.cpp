/*
 * Along the direction, flexible children share what the gaps and the other children leave; across
 * it, each child is aligned or stretched by itself.
 */
#include "engine/UI/LinearLayout.h"

namespace quillrun {

float LinearLayout::PreferredSize(Axis axis) {
    const std::vector<Item>& items = CollectItems();
    float length = axis == _direction ? FixedLength(items) : 0;
    // Stretched children are left out, since their size comes from the room and would keep the
    // node from shrinking.
    for (const Item& item : items)
        if (axis != _direction && !item.stretched)
            length = std::max(length, Along(axis, item.node->size()));
    return length + Along(axis, padding().total());
}

void LinearLayout::Arrange(Axis axis) {
    if (axis == _direction)
        ArrangeAlong();
    else
        ArrangeAcross();
}

float LinearLayout::FixedLength(const std::vector<Item>& items) const {
    // With no items, the unsigned size() - 1 would wrap round to a huge number.
    float length = items.empty() ? 0 : _spacing * static_cast<float>(items.size() - 1);
    for (const Item& item : items)
        if (item.flexibility <= 0)
            length += Along(_direction, item.node->size());
    return length;
}

void LinearLayout::ArrangeAlong() {
    const std::vector<Item>& items = CollectItems();
    float weights = 0;
    for (const Item& item : items)
        weights += std::max(item.flexibility, 0.0f);
    const float fixed = FixedLength(items);
    // Without flexible children the spare room stays out of the total, so that the alignment can
    // use it.
    float spare = weights > 0 ? std::max(Room(_direction) - fixed, 0.0f) : 0;

    float start = AlignedStart(_direction, fixed + spare);
    for (const Item& item : items) {
        float length = Along(_direction, item.node->size());
        if (item.flexibility > 0) {
            // Dividing what is left by the weights that are left makes the rounded lengths add up:
            // 100 among three weights of 1 gives 33, then 34 from the remaining 67, then 33.
            length = std::round(spare * item.flexibility / weights);
            spare -= length;
            weights -= item.flexibility;
        }
        Place(*item.node, _direction, start, length);
        start += length + _spacing;
    }
}

void LinearLayout::ArrangeAcross() {
    const Axis axis = Across(_direction);
    for (const Item& item : CollectItems()) {
        const float length = item.stretched ? std::max(Room(axis), 0.0f) : Along(axis, item.node->size());
        Place(*item.node, axis, AlignedStart(axis, length), length);
    }
}

} // namespace quillrun
