/*
 * Runs a bomb in two states told apart by `_target`: a common pickup while it is empty, a missile
 * once FlyTo has set it. In flight the animations drive height and scale while OnUpdate drives
 * column and spin, so neither overwrites the other. OnReset puts back the collider, the sorting
 * layer and the empty target.
 */
#include "core/GameObjects/Bosses/BombController.h"

#include "core/GameObjects/Bosses/BossController.h"
#include "core/GameObjects/Bosses/RandomSpin.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"
#include "core/Gameplay/Modes/BossMode.h"

namespace quillrun {

namespace {

constexpr float FlightSeconds = 0.6f;
constexpr float FlightScale = 1.4f;
/// The share of the way to the target's column that it covers in a second.
constexpr float HomingRate = 4;

const Prefab<SpriteEffect> BombBlast =
    SpriteEffect::Define("eBombBlast", {.picture = "run/effects/star-pick", .layer = SortingLayer::Hud});

} // namespace

const Prefab<BombController> BombPrefab = DotController::Define<BombController>(
    "bomb", {.tag = Tags::Bomb, .picture = "run/pickups/bomb", .destroyEffect = &BombBlast});

void BombController::OnReset() {
    DotController::OnReset();
    // Without a boss mode the bomb keeps the sprite it already has.
    if (const auto* mode = gc().modeAs<BossMode>())
        spriteRenderer().setSprite(mode->bombSprite());
    spriteRenderer().setSortingLayer(SortingLayer::Coin);
    node().Get<BoxCollider>()->setEnabled(true);
    _target = nullptr;
    _rotationSpeed = RandomSpin(500, 700);
}

void BombController::FlyTo(BossController& boss, Action onArrival) {
    _target = boss.target();
    node().Get<BoxCollider>()->setEnabled(false);
    spriteRenderer().setSortingLayer(SortingLayer::Hud);
    node().SetParent(boss.node());
    Animate(node()).Scale(FlightScale, FlightSeconds);
    // The height to reach is read once, at launch; the column is followed in OnUpdate.
    Animate(node())
        .LocalY(_target->localPosition().y, FlightSeconds)
        .Eased(Ease::InCubic)
        .OnComplete(std::move(onArrival));
}

void BombController::OnUpdate() {
    if (!flying())
        return;
    const Vec2 position = node().position();
    // Each frame closes a share of the gap that is left: at 0.02 seconds a frame, 4 * 0.02 is 8%
    // of it. The y is written back as read, which leaves the climb to its animation.
    node().setPosition(
        {LerpClamped(position.x, _target->position().x, HomingRate * Time::delta()), position.y});
    node().setLocalRotation(node().localRotation() - _rotationSpeed * Time::delta());
}

void BombController::OnFixedUpdate() {
    if (!flying())
        DotController::OnFixedUpdate();
}

} // namespace quillrun
