#pragma once

#include "core/Constants/PhysicsLayer.h"
#include "engine/Math/Vec2.h"

namespace quillrun {

class Node;

/// What the objects that travel along a row or a column share. Every direction is one of the four.
namespace Lanes {

inline constexpr LayerMask Solids = Layers(PhysicsLayer::Walls, PhysicsLayer::TimerWalls);

/// +1 for right and up, -1 for left and down.
constexpr float Sign(Vec2 direction) {
    return direction.x + direction.y;
}

/// The rotation of something upright that stands on the face of a tile which looks `outwards`.
constexpr float StandingAngle(Vec2 outwards) {
    return outwards.y < 0 ? 180 : outwards.x * -90;
}

/// Turns and mirrors a node whose picture points to the right.
void PointAlong(Node& node, Vec2 direction);

/// The first thing that a tile centred on `position` would run into, or null. A passable timer wall is none.
Node* FindObstacle(Vec2 position, Vec2 direction, float distance, LayerMask layers = Solids);

/// The move that leaves a tile centred on `position` side by side with the obstacle, and in its own lane.
Vec2 MoveUpTo(const Node& obstacle, Vec2 position, Vec2 direction);

} // namespace Lanes

} // namespace quillrun
