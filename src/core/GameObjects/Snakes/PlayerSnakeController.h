#pragma once

#include "core/GameObjects/Snakes/SnakeHeadController.h"
#include "core/Interfaces/Gesture.h"

namespace quillrun {

/// The hero of Snake runs: a stepping snake that swipes steer, that grows by what it eats and dies on a wall
/// or on itself. It is slower until the first gesture.
class PlayerSnakeController final : public SnakeHeadController {
public:
    void Initialize();
    void Activate() { SnakeHeadController::Activate(StartDirection); }
    /// True when it asks for a turn. A swipe straight back is ignored.
    bool ProcessSwipe(Gesture gesture);

private:
    static constexpr SnakeDirection StartDirection = SnakeDirection::Up;

    bool CheckNextTileCollision(Vec2 nextPosition) override;
    void Eat(GameSuperObject& food, Vec2 position);
    void Crash();
};

extern const Prefab<PlayerSnakeController> PlayerSnakePrefab;

} // namespace quillrun
