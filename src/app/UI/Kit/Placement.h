#pragma once

#include "engine/UI/LayoutGroup.h"

#include <optional>

namespace quillrun {

/// The ways in which a template sizes and places a node. Each overrides what was said before about the same
/// side, whether the node lies in a row, in a column or loose. Templates reach them through Widget.
struct Placement {
    /// The direction of the row or column that the node lies in.
    static std::optional<Axis> FlowAround(const Node& node);

    static void Fix(Node& node, Axis axis, float length);
    static void Hug(Node& node, Axis axis);
    /// Takes the room that its row or column offers on that side; `weight` shares it with others.
    static void Expand(Node& node, Axis axis, float weight = 1);
    /// As wide as its column, or sharing its row, or else of the usual width.
    static void Span(Node& node);

    /// These three take the node out of its parent's layout.
    static void Pin(Node& node, Vec2 place, Vec2 offset);
    static void Fill(Node& node, Padding margins);
    static void Dock(Node& node, Vec2 edge, float inset, float sideMargin);
};

} // namespace quillrun
