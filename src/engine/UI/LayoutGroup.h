#pragma once

#include "engine/UI/LayoutController.h"
#include "engine/UI/Layouts.h"

namespace quillrun {

/// The room kept free inside a rectangle's edges.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Padding All(float room) { return {room, room, room, room}; }
    static constexpr Padding Symmetric(float sides, float ends) { return {sides, sides, ends, ends}; }

    constexpr Vec2 total() const { return {left + right, top + bottom}; }
    bool operator==(const Padding&) const = default;
};

/// The base of the layouts that place their node's active children. A placed child is anchored at the upper
/// left corner, a whole number of units from it, and keeps its pivot.
class LayoutGroup : public LayoutController {
public:
    const Padding& padding() const { return _padding; }
    void setPadding(Padding padding) { Change(_padding, padding); }
    /// Where the children gather when there is room to spare; see At.
    Vec2 alignment() const { return _alignment; }
    void setAlignment(Vec2 alignment) { Change(_alignment, alignment); }
    /// Puts the last child first.
    bool reversed() const { return _reversed; }
    void setReversed(bool reversed) { Change(_reversed, reversed); }
    /// Exchanges left and right in the order, the alignment and the padding, for reading from the right.
    bool mirrored() const { return _mirrored; }
    void setMirrored(bool mirrored) { Change(_mirrored, mirrored); }

    /// The size that holds the children and the padding.
    virtual float PreferredSize(Axis axis) = 0;

protected:
    struct Item {
        Node* node;
        float flexibility;
        bool stretched;
    };

    /// The children to place, in order; good until the next call.
    const std::vector<Item>& CollectItems();
    /// The size inside the padding.
    float Room(Axis axis) const { return Along(axis, node().size() - _padding.total()); }
    /// How far from the left or the top something this long begins when it is aligned in the room.
    float AlignedStart(Axis axis, float length) const;
    /// `start` is counted from the left or the top, inside the padding.
    void Place(Node& child, Axis axis, float start, float length) const;

    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value)
            Layouts::MarkDirty(node());
    }

private:
    Padding _padding;
    Vec2 _alignment = At::Center;
    bool _reversed = false;
    bool _mirrored = false;
    std::vector<Item> _items;
};

} // namespace quillrun
