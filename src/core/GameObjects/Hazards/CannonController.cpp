/*
 * Fires a bullet and a muzzle flash whenever the run signals a cannon shot. OnReset subscribes to
 * the signal, DoShot places both objects and switches to the firing look, and OnUpdate switches
 * back when the timer runs out. A rotor reports its turns through OnRotated, so that later shots
 * leave in the right direction.
 */
#include "core/GameObjects/Hazards/CannonController.h"

#include "core/GameObjects/Backing.h"
#include "core/GameObjects/Effects/SpriteEffect.h"
#include "core/GameObjects/Hazards/BulletController.h"
#include "core/GameObjects/Lanes.h"
#include "core/GameObjects/Mechanisms/RotorController.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"
#include "core/Gameplay/RunBeats.h"

namespace quillrun {

namespace {

// How long the firing look lasts, in seconds. A new shot fills the time again.
constexpr float ShotTime = 0.2f;
/// From the cannon's centre to that of a new bullet.
constexpr float MuzzleDistance = 0.9f * TileSize;

} // namespace

const Prefab<CannonController> CannonPrefab("cannon", CannonController::Template);
const Prefab<SpriteEffect> CannonAttackEffect = SpriteEffect::Define(
    "eCannonAttack", {.picture = "run/effects/cannon-attack", .material = &RunMaterials::enemies});

CannonController& CannonController::Template(Node& root) {
    AddBody(root, Tags::Wall, PhysicsLayer::Walls, TileSize);
    auto& cannon = root.Add<CannonController>();
    cannon._spriteRenderer = AddSprite(root, {}, SortingLayer::Enemy);
    cannon._backing = Backing::AddTo(root);
    return cannon;
}

void CannonController::OnRotated(int direction) {
    // Only the stored direction changes here: the node is turned by the rotor that carries it.
    _direction = RotorController::QuarterTurned(_direction, direction);
}

void CannonController::OnReset() {
    Lanes::PointAlong(node(), _direction);
    ShowFiring(false);
    _backing->Reset();
    ListenInPlay(GameplayController::DoCannonsShot, [this] { DoShot(); });
}

void CannonController::OnUpdate() {
    // A freeze ends the firing look at once. ShowFiring(false) sets the timer to 0, so this runs
    // once for each shot.
    if (_shotTimer > 0 && (gc().isFrozen() || (_shotTimer -= Time::delta()) <= 0))
        ShowFiring(false);
}

void CannonController::DoShot() {
    const Vec2 position = node().position();
    gc().beats().UpdateCannonsVolume(gc().GainAt(position));
    ShowFiring(true);

    Node& parent = *node().parent();
    Node& flash = CannonAttackEffect.Spawn(parent).node();
    flash.setPosition(position + _direction * TileSize);
    // The flash is a sibling of the cannon and doesn't inherit its pose, so scale and rotation are
    // copied. Under a rotor it turns along, unlike the bullet.
    flash.setLocalScale(node().localScale());
    flash.setLocalRotation(node().localRotation());

    // A bullet must not turn with the rotor that it was fired from.
    BulletController& bullet = BulletPrefab.Place(parent.tag() == Tags::Rotor ? *parent.parent() : parent);
    bullet.node().setPosition(position + _direction * MuzzleDistance);
    bullet.setMoveDirection(_direction);
    // Comes last, because the bullet turns its node along the direction that it has been given by
    // then.
    bullet.Reset();
}

void CannonController::ShowFiring(bool firing) {
    const RunMaterials& materials = RunMaterials::current();
    // The timer, the frame and the material change together here, so that they can't disagree.
    _shotTimer = firing ? ShotTime : 0;
    _spriteRenderer->setSprite(Sprite::Frames("run/hazards/cannon")[firing ? 1 : 0]);
    _spriteRenderer->setMaterial(firing ? materials.enemiesActivated : materials.enemies);
}

} // namespace quillrun
