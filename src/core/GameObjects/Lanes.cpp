/*
 * Shared geometry for things that move along one axis: how to face, what lies ahead and how far
 * they may go.
 */
#include "core/GameObjects/Lanes.h"

#include "core/GameObjects/Mechanisms/TimerWallController.h"
#include "engine/Physics/Physics.h"

namespace quillrun {

void Lanes::PointAlong(Node& node, Vec2 direction) {
    node.setLocalScale({Sign(direction), 1});
    node.setLocalRotation(direction.x == 0 ? 90 : 0);
}

Node* Lanes::FindObstacle(Vec2 position, Vec2 direction, float distance, LayerMask layers) {
    // Starts at the tile's leading face. All hits are needed because a passable timer wall may
    // hide a solid one behind it.
    for (const RayHit& hit :
         Physics::RaycastAll(position + direction * TileHalfSize, direction, distance, layers)) {
        const auto* timerWall = hit.node->Get<TimerWallController>();
        if (!timerWall || timerWall->activated())
            return hit.node;
    }
    return nullptr;
}

Vec2 Lanes::MoveUpTo(const Node& obstacle, Vec2 position, Vec2 direction) {
    return direction * (Dot(obstacle.position() - position, direction) - TileSize);
}

} // namespace quillrun
