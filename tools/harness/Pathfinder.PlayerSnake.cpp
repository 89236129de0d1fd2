// Snake runs, where the hero is a snake that swipes steer: the player turns its head towards the nearest
// food.

#include "tools/harness/Pathfinder.h"

#include "engine/Physics/Physics.h"
#include "engine/Scene/Node.h"
#include "engine/Scene/Scene.h"
#include "tools/harness/PathfinderModels.h"

#include <limits>

namespace quillrun {

using namespace pathfinding;

namespace {

/// What the snake must not run into.
constexpr LayerMask SnakeStoppers = Layers(PhysicsLayer::Walls, PhysicsLayer::Snakes);
/// Between two ways that come equally near the food, the snake takes the freer one.
constexpr float RoomWorth = 1e-3f;

Vec2 NearestFood(Vec2 head) {
    Vec2 nearest = head;
    float best = std::numeric_limits<float>::infinity();
    for (const Node* food : Scene::FindAllWithTag(Tags::SnakeFood)) {
        if (const float distance = (food->position() - head).length(); distance < best) {
            best = distance;
            nearest = food->position();
        }
    }
    return nearest;
}

/// How far the head could go that way before it met a wall or a body.
float RoomAhead(const Node& head, Vec2 direction) {
    for (const RayHit& hit :
         Physics::RaycastAll(head.position(), direction, LongestDash * TileSize, SnakeStoppers)) {
        if (!IsPartOf(*hit.node, head))
            return std::max(0.0f, hit.distance - TileHalfSize);
    }
    return LongestDash * TileSize;
}

} // namespace

namespace pathfinding {

Gesture SteerSnake(const Node& head) {
    const Vec2 food = NearestFood(head.position());
    Gesture choice = Gesture::None;
    float best = std::numeric_limits<float>::infinity();
    for (const Gesture swipe : Swipes) {
        const Vec2 direction = DirectionOf(swipe);
        const float room = RoomAhead(head, direction);
        if (room < TileSize)
            continue;
        const float distance = (head.position() + direction * TileSize - food).length() - room * RoomWorth;
        if (distance < best) {
            best = distance;
            choice = swipe;
        }
    }
    return choice;
}

} // namespace pathfinding

} // namespace quillrun
