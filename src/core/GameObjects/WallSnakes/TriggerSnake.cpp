/*
 * Waits for the player's touch, then hands its stored line to SnakeController and removes itself.
 */
#include "core/GameObjects/WallSnakes/TriggerSnake.h"

#include "core/GameObjects/TemplateParts.h"
#include "core/GameObjects/WallSnakes/SnakeController.h"
#include "core/Gameplay/GameplayController.h"

namespace quillrun {

const Prefab<TriggerSnake> TriggerSnakePrefab("triggerSnake", TriggerSnake::Template);

TriggerSnake& TriggerSnake::Template(Node& root) {
    root.Add<BoxCollider>(Vec2{0.06f, 0.06f});
    AddSprite(root, "run/mechanisms/trigger", SortingLayer::Mechanism);
    return root.Add<TriggerSnake>();
}

void TriggerSnake::WhenContactEnters(Node& other) {
    if (other.tag() != Tags::Player)
        return;
    // The snake goes under the run and not under this node, which is removed in the next step.
    SnakeController::AddSnakes(gc().node(), {_snakeLine});
    RemoveWithEffect(false);
}

} // namespace quillrun
