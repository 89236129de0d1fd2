/*
 * Keeps one table that ties each direction to its headings and to the scale and rotation that draw
 * it. Lookups run both ways: by index from a direction, and by search from a pair of vectors.
 */
#include "core/GameObjects/Snakes/SnakeDirection.h"

#include "core/Constants/Tiles.h"
#include "engine/Scene/Node.h"

#include <algorithm>
#include <array>

namespace quillrun {

namespace {

// A straight piece has the same heading twice; a corner has the heading in, then the heading out.
struct Shape {
    Vec2 from;
    Vec2 to;
    Vec2 scale;
    float rotation;
};

using namespace Direction;

/// By SnakeDirection.
constexpr std::array<Shape, 13> Shapes{{
    {{}, {}, {1, 1}, 0},
    {Right, Right, {1, 1}, 0},
    {Up, Up, {1, 1}, 90},
    {Left, Left, {-1, 1}, 0},
    {Down, Down, {-1, 1}, 90},
    {Right, Down, {1, 1}, -90},
    {Right, Up, {1, -1}, 90},
    {Up, Right, {1, 1}, 0},
    {Up, Left, {1, -1}, 180},
    {Left, Down, {-1, 1}, 90},
    {Left, Up, {-1, -1}, -90},
    {Down, Right, {-1, 1}, 180},
    {Down, Left, {-1, -1}, 0},
}};

const Shape& ShapeOf(SnakeDirection direction) {
    // The enum's value is the index, so the rows must keep the enum's order.
    return Shapes[static_cast<std::size_t>(direction)];
}

SnakeDirection FindShape(Vec2 from, Vec2 to, SnakeDirection otherwise) {
    const auto shape =
        std::ranges::find_if(Shapes, [&](const Shape& each) { return each.from == from && each.to == to; });
    return shape == Shapes.end() ? otherwise : static_cast<SnakeDirection>(shape - Shapes.begin());
}

} // namespace

Vec2 DirectionVector(SnakeDirection direction) {
    const Shape& shape = ShapeOf(direction);
    // A corner gives a diagonal: Right and Down add up to one step each way.
    return shape.from == shape.to ? shape.to : shape.from + shape.to;
}

SnakeDirection SnakeDirectionOf(Vec2 vector) {
    return FindShape(vector, vector, SnakeDirection::Undefined);
}

SnakeDirection CalculateTailDirection(SnakeDirection prev, SnakeDirection next) {
    // From Up to Left finds the ninth row, a corner. A pair without a row, such as a reversal,
    // falls back to Right.
    return FindShape(DirectionVector(prev), DirectionVector(next), SnakeDirection::Right);
}

void Orient(Node& node, SnakeDirection direction) {
    node.setLocalScale(ShapeOf(direction).scale);
    node.setLocalRotation(ShapeOf(direction).rotation);
}

} // namespace quillrun
