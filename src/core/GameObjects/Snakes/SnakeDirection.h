#pragma once

#include "engine/Math/Vec2.h"

namespace quillrun {

class Node;

/// The first four are ways to move. The others are the corners of a body: RightUp was moving right, and turns
/// up.
enum class SnakeDirection {
    Undefined,
    Right,
    Up,
    Left,
    Down,
    RightDown,
    RightUp,
    UpRight,
    UpLeft,
    LeftDown,
    LeftUp,
    DownRight,
    DownLeft
};

/// For a corner, the sum of its two ways.
Vec2 DirectionVector(SnakeDirection direction);
/// The way to move that has exactly this vector, or Undefined.
SnakeDirection SnakeDirectionOf(Vec2 vector);
/// The shape of the segment that is left where a snake goes from one way to the next.
SnakeDirection CalculateTailDirection(SnakeDirection prev, SnakeDirection next);
/// Turns and mirrors a node whose art moves to the right, or, for a corner, is drawn for UpRight.
void Orient(Node& node, SnakeDirection direction);

} // namespace quillrun
