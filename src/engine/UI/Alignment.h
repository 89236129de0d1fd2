#pragma once

#include "engine/Math/Vec2.h"

namespace quillrun {

enum class Axis { Horizontal, Vertical };

constexpr Axis Across(Axis axis) {
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

constexpr float Along(Axis axis, Vec2 vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// The vector with its part along one axis replaced.
constexpr Vec2 With(Axis axis, Vec2 vector, float value) {
    return axis == Axis::Horizontal ? Vec2{value, vector.y} : Vec2{vector.x, value};
}

/// Nine places in a rectangle, as shares of it from the lower left. They serve as anchors, as pivots and as
/// the alignments of layouts.
namespace At {
constexpr Vec2 TopLeft{0, 1};
constexpr Vec2 Top{0.5f, 1};
constexpr Vec2 TopRight{1, 1};
constexpr Vec2 Left{0, 0.5f};
constexpr Vec2 Center{0.5f, 0.5f};
constexpr Vec2 Right{1, 0.5f};
constexpr Vec2 BottomLeft{0, 0};
constexpr Vec2 Bottom{0.5f, 0};
constexpr Vec2 BottomRight{1, 0};
} // namespace At

} // namespace quillrun
