/*
 * Turns swipes into steering and decides what the tile ahead does to the snake. Initialize sets
 * the slow pace and the starting place, and ProcessSwipe quickens the pace and steers.
 * CheckNextTileCollision looks at the next tile and leads to Crash on a wall or a tail, or to Eat
 * on food.
 */
#include "core/GameObjects/Snakes/PlayerSnakeController.h"

#include "core/GameObjects/Snakes/SnakeTailController.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"
#include "core/Gameplay/Modes/SnakeMode.h"
#include "engine/Physics/Physics.h"

namespace quillrun {

namespace {

/// In frames of the head a second.
constexpr float Speed = 16;
constexpr float SpeedTutorial = 12;
constexpr Vec2 StartPosition{6 * TileSize, TileSize};

} // namespace

const Prefab<PlayerSnakeController>
    PlayerSnakePrefab("playerSnake", [](Node& root) -> PlayerSnakeController& {
        auto& snake = root.Add<PlayerSnakeController>();
        snake.Build(root, "run/snakes/player-head", {}, PlayerSnakeTailPrefab);
        return snake;
    });

void PlayerSnakeController::Initialize() {
    // Set first, so that the reset starts the first frame at this pace.
    UpdateSpeed(SpeedTutorial);
    Reset(1, StartPosition);
}

bool PlayerSnakeController::ProcessSwipe(Gesture gesture) {
    // Comes before the checks, so even a swipe that is then refused ends the slow pace.
    UpdateSpeed(Speed);
    const Vec2 asked = DirectionOf(gesture);
    // Before the first move there is no direction, so the starting one stands in: a swipe down is
    // refused then, because the snake will set off upwards.
    const SnakeDirection heading = direction() == SnakeDirection::Undefined ? StartDirection : direction();
    if (asked == Vec2{} || asked == -DirectionVector(heading))
        return false;
    Steer(SnakeDirectionOf(asked));
    return SnakeDirectionOf(asked) != direction();
}

// True only after a crash. Food is eaten here and then counts as a free tile, as does anything
// with another tag.
bool PlayerSnakeController::CheckNextTileCollision(Vec2 nextPosition) {
    constexpr LayerMask Obstacles = Layers(PhysicsLayer::Walls, PhysicsLayer::Snakes, PhysicsLayer::Gems);
    const Node* ahead = Physics::OverlapPoint(nextPosition, Obstacles, node().Get<BoxCollider>());
    if (!ahead)
        return false;
    if (ahead->tag() == Tags::Wall || ahead->tag() == Tags::SnakeTail) {
        Crash();
        return true;
    }
    if (ahead->tag() == Tags::SnakeFood)
        Eat(*ahead->Get<GameSuperObject>(), nextPosition);
    return false;
}

void PlayerSnakeController::Eat(GameSuperObject& food, Vec2 position) {
    food.RemoveWithEffect(true);
    Grow();
    gc().PlayAudioClip("run/player_snake_collect");
    gc().PlayHaptic(HapticPattern::Heavy);
    gc().ShakeGameWithRotation(0.3f);

    // The list holds the head's present tile, the food's tile and every tail segment, so the mode
    // learns all the places the snake takes up.
    std::vector<Vec2> taken{node().position(), position};
    for (const auto& tail : tails())
        taken.push_back(tail->node().position());
    gc().modeAs<SnakeMode>()->ProcessPlayerSnakeFoodCollection(taken);
}

// As with the hero, the run hears of the defeat before the snake breaks up.
void PlayerSnakeController::Crash() {
    GameplayController& run = gc();
    run.ProcessPlayerSnakeDeath();
    run.PlayAudioClip("run/player_snake_death");
    run.PlayHaptic(HapticPattern::Error);
    RemoveWithEffect(true);
}

} // namespace quillrun
