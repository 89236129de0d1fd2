/*
 * Defines the simple pickups and the behaviour that the special ones inherit. Define stores a
 * PickupLook in a prefab, and its template later calls Build to turn that look into a body, a
 * sprite and settings. After Reset, OnUpdate picks the frame from the run's coin index, while
 * OnFixedUpdate lets the Magnet catch the pickup and fly it to the hero.
 */
#include "core/GameObjects/Pickups/DotController.h"

#include "core/Constants/GameplayConstants.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"

namespace quillrun {

namespace {

constexpr float MagnetReach = 0.3f;
/// The share of the way to the hero that a caught pickup flies in a step.
constexpr float MagnetPull = 0.3f;
/// Smaller than a tile, so that a ray that leaves such a tile does not hit it again.
constexpr float BlockSize = 0.1f;

} // namespace

const Prefab<DotController> DotPrefab = DotController::Define("dot", {.tag = Tags::Dot,
                                                                      .picture = "run/pickups/dot",
                                                                      .destroyEffect = &Effects::DotPick,
                                                                      .size = 0.04f,
                                                                      .material = &RunMaterials::dots});
// Those that give only a tag and a picture take the defaults of PickupLook: the CoinPick effect,
// the Magnet's pull and a box of 0.06.
const Prefab<DotController> ScullPrefab = DotController::Define("scull", {Tags::Scull, "run/pickups/scull"});
const Prefab<DotController> FlagPrefab = DotController::Define("flag", {Tags::Flag, "run/pickups/flag"});
const Prefab<DotController> DicePrefab = DotController::Define("dice", {Tags::Dice, "run/pickups/dice"});
const Prefab<DotController> PickPrefab = DotController::Define("pick", {Tags::Pick, "run/pickups/pick"});
const Prefab<DotController> IcePrefab =
    DotController::Define("ice", {.tag = Tags::Ice,
                                  .picture = "run/pickups/ice",
                                  .destroyEffect = &Effects::IceDestroy,
                                  .magnetic = false,
                                  .size = BlockSize,
                                  .physicsLayer = PhysicsLayer::Passages});
const Prefab<DotController> ZoneExitPrefab = DotController::Define(
    "zone-exit",
    {.tag = Tags::ZoneExit, .picture = "run/pickups/zone-exit", .magnetic = false, .size = BlockSize});
const Prefab<DotController> BonusDoorPrefab =
    DotController::Define("bonus-door", {.tag = Tags::BonusDoor,
                                         .picture = "run/pickups/bonus-door",
                                         .destroyEffect = &Effects::StarPick,
                                         .magnetic = false,
                                         .size = BlockSize});

void DotController::Build(Node& root, const PickupLook& look) {
    AddBody(root, look.tag, look.physicsLayer, look.size);
    // The look names a member of RunMaterials, not a material, so the current set is read when the
    // pickup is built and not when the global prefab is defined.
    _spriteRenderer = AddSprite(root, look.picture, SortingLayer::Coin,
                                look.material ? RunMaterials::current().*look.material : Material());
    if (!look.picture.empty())
        _frames = FlipBook(look.picture, 1);
    _destroyEffect = look.destroyEffect;
    _magnetic = look.magnetic;
}

void DotController::OnReset() {
    _attracted = false;
    // Qualified, so that a subclass's OnUpdate is not run before its own reset is done.
    DotController::OnUpdate();
}

void DotController::OnUpdate() {
    // A picture of one frame keeps the sprite that Build gave it.
    if (_frames.count() > 1)
        _spriteRenderer->setSprite(_frames.At(gc().coinSpriteIndex()));
}

void DotController::OnFixedUpdate() {
    // Once caught it stays caught, even if the Magnet runs out or the hero moves away. A gap of
    // 0.3 shrinks to 0.21, then to 0.147, while the hero stands still.
    if (_attracted)
        node().setPosition(Lerp(node().position(), playerPosition(), MagnetPull));
    else if (_magnetic && gc().IsPowerupActive(PowerupType::Magnet))
        _attracted = (playerPosition() - node().position()).squaredLength() <= MagnetReach * MagnetReach;
}

void DotController::OnRemove(bool addEffect) {
    if (addEffect && _destroyEffect)
        LeaveEffect(*_destroyEffect, {GameplayConstants::Instance().yellowColor, gc().activeColor()});
}

} // namespace quillrun
