/*
 * Flies a bullet in a straight line until a wall or a freeze ends it. OnFixedUpdate moves it and
 * OnUpdate watches for the freeze; both finish in RemoveWithEffect, and OnRemove picks the effect
 * from _removeByWall. The direction has to be set before Reset, which turns the node along it.
 */
#include "core/GameObjects/Hazards/BulletController.h"

#include "core/Constants/GameplayConstants.h"
#include "core/GameObjects/Effects/Effects.h"
#include "core/GameObjects/Lanes.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"

namespace quillrun {

const Prefab<BulletController> BulletPrefab("bullet", BulletController::Template);
const Prefab<SpriteEffect> BulletBangEffect = SpriteEffect::Define(
    "eBulletBang", {.picture = "run/effects/bullet-bang", .material = &RunMaterials::enemies});

BulletController& BulletController::Template(Node& root) {
    root.setTag(Tags::Bullet);
    root.Add<BoxCollider>(Vec2{0.06f, 0.04f});
    // Under the cannon, so that it comes out of the mouth.
    AddSprite(root, "run/hazards/bullet", SortingLayer::Enemy, RunMaterials::current().enemies)
        .setSortingOrder(-1);
    return root.Add<BulletController>();
}

void BulletController::OnReset() {
    // A bullet from the pool may still carry the mark of its last wall.
    _removeByWall = false;
    Lanes::PointAlong(node(), _moveDirection);
}

void BulletController::OnUpdate() {
    if (gc().isFrozen())
        RemoveWithEffect(true);
}

void BulletController::OnFixedUpdate() {
    if (std::exchange(_skipUpdate, false))
        return;
    const Vec2 position = node().position();
    const float step = GameplayConstants::Instance().bulletSpeed * Time::delta();
    const Node* wall = Lanes::FindObstacle(position, _moveDirection, step);
    // On a hit the bullet first closes the gap to the wall, because the bang is left at the
    // bullet's position.
    node().setPosition(position +
                       (wall ? Lanes::MoveUpTo(*wall, position, _moveDirection) : _moveDirection * step));
    if (wall) {
        // Must be set before the removal, since OnRemove reads it during that call.
        _removeByWall = true;
        RemoveWithEffect(true);
    }
}

void BulletController::OnRemove(bool addEffect) {
    if (!addEffect)
        return;
    if (_removeByWall)
        Lanes::PointAlong(LeaveEffect(BulletBangEffect).node(), _moveDirection);
    else
        LeaveEffect(Effects::Destroy, gc().destroyColors());
}

} // namespace quillrun
