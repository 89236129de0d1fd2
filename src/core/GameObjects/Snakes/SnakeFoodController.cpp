#include "core/GameObjects/Snakes/SnakeFoodController.h"

#include "core/Constants/GameplayConstants.h"
#include "core/GameObjects/TemplateParts.h"

namespace quillrun {

const Prefab<SnakeFoodController> SnakeFoodPrefab =
    DotController::Define<SnakeFoodController>("snakeFood", {.tag = Tags::SnakeFood,
                                                             .picture = "run/pickups/food-apple",
                                                             .magnetic = false,
                                                             .physicsLayer = PhysicsLayer::Gems});

void SnakeFoodController::Serve(int foodIndex) {
    // Without pictures in the tuning, it keeps the apple of its template.
    if (const std::vector<Sprite>& foods = GameplayConstants::Instance().snakeFoodSprites; !foods.empty())
        spriteRenderer().setSprite(foods[static_cast<std::size_t>(foodIndex) % foods.size()]);
    // Not from zero: a box without area could not be eaten by a snake that is one step away.
    node().setScale(0.1f);
    Animate(node()).Scale(1, 0.2f);
}

} // namespace quillrun
