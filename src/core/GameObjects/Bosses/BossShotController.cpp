/*
 * Lets a boss's shot hang still until Activate, then drops it with growing speed. OnReset readies
 * a shot for use, OnUpdate moves it, and both a freeze and the signal that deactivates traps
 * remove it with a burst, but only once it is falling.
 */
#include "core/GameObjects/Bosses/BossShotController.h"

#include "core/GameObjects/Bosses/BossOrder.h"
#include "core/GameObjects/Effects/SpriteEffect.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"

namespace quillrun {

namespace {

constexpr float SpeedInit = 0.36f;
constexpr float Acceleration = 3;
constexpr float BoxSide = 0.08f;

/// The common end of a hazard would lie behind the boss's backdrop.
const Prefab<SpriteEffect> ShotBurst =
    SpriteEffect::Define("eBossShotBurst", {.picture = "run/effects/destroy",
                                            .material = &RunMaterials::enemies,
                                            .layer = SortingLayer::Hud,
                                            .particle = "run/particles/chip",
                                            .particleCount = 10});

} // namespace

const Prefab<BossShotController> BossShotPrefab("bossShot", [](Node& root) -> BossShotController& {
    return root.Add<BossShotController>().Build(root, "bosses/spider/shot");
});

BossShotController& BossShotController::Build(Node& root, std::string_view picture) {
    _renderer = AddSprite(root, picture, SortingLayer::Boss, RunMaterials::current().enemies);
    _renderer->setSortingOrder(BossOrder::Shot);
    AddBody(root, Tags::Rock, PhysicsLayer::Default, BoxSide);
    return *this;
}

void BossShotController::OnReset() {
    _activated = false;
    // Needed on each reset, since the last fall has raised the speed.
    _speed = SpeedInit;
    ListenInPlay(GameplayController::DoTrapsDeactivate, [this] { Deactivate(); });
}

void BossShotController::OnUpdate() {
    if (!_activated)
        return;
    // The speed grows before the move, so the first step already includes some acceleration. After
    // half a second it is 0.36 + 3 * 0.5 = 1.86 units a second.
    _speed += Acceleration * Time::delta();
    node().setLocalY(node().localPosition().y - _speed * Time::delta());
    if (gc().isFrozen())
        RemoveWithEffect(true);
}

void BossShotController::Deactivate() {
    // A shot that still waits for its attack ignores the signal and stays with the boss.
    if (_activated)
        RemoveWithEffect(true);
}

void BossShotController::OnRemove(bool addEffect) {
    // Stops the fall and the reaction to the signal until the next Activate.
    _activated = false;
    if (addEffect)
        LeaveEffect(ShotBurst, {gc().dangerColor(), gc().dangerColor()});
}

} // namespace quillrun
