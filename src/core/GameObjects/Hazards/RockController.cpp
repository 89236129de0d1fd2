/*
 * Holds a rock still until Activate is called, then lets it fall with growing speed. OnFixedUpdate
 * moves it, while OnUpdate animates it and destroys it on a freeze. Reset clears the activation,
 * so Activate must come after it.
 */
#include "core/GameObjects/Hazards/RockController.h"

#include "core/GameObjects/Effects/Effects.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"

namespace quillrun {

namespace {

constexpr float SpeedInit = 0.36f;
constexpr float Gravity = 3;
/// A rock this far above the hero can no longer be seen.
constexpr float LostHeight = 1.6f;

} // namespace

const Prefab<RockController> RockPrefab("rock", RockController::Template);

RockController& RockController::Template(Node& root) {
    AddBody(root, Tags::Rock, PhysicsLayer::Default, 0.08f);
    auto& rock = root.Add<RockController>();
    rock._spriteRenderer = AddSprite(root, {}, SortingLayer::Effect, RunMaterials::current().enemies);
    return rock;
}

void RockController::OnReset() {
    _activated = false;
    _speed = SpeedInit;
    _frames.Restart(*_spriteRenderer);
}

void RockController::OnUpdate() {
    // A rock that is still held neither turns its frames nor breaks on a freeze.
    if (!_activated)
        return;
    if (gc().isFrozen())
        RemoveWithEffect(true);
    else
        _frames.Loop(*_spriteRenderer, Time::delta());
}

void RockController::OnFixedUpdate() {
    if (!_activated)
        return;
    // The speed grows before the move, from 0.36 to about 3.36 after one second of falling.
    _speed += Gravity * Time::delta();
    node().setPosition(node().position() + Direction::Down * (_speed * Time::delta()));
    if (node().position().y - playerPosition().y > LostHeight)
        RemoveWithEffect(false);
}

void RockController::OnRemove(bool addEffect) {
    if (addEffect)
        LeaveEffect(Effects::Destroy, {gc().dangerColor(), gc().dangerColor()});
}

} // namespace quillrun
