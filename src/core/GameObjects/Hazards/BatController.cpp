/*
 * Moves a bat along a straight line and turns it round at obstacles. Obstacles come from two
 * sources, the lane search in OnFixedUpdate and the contacts of its body, and both end in
 * TurnBackAt. The rest that follows is counted down in OnUpdate and holds back OnFixedUpdate; a
 * freeze stops both.
 */
#include "core/GameObjects/Hazards/BatController.h"

#include "core/GameObjects/Effects/Effects.h"
#include "core/GameObjects/Lanes.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"

namespace quillrun {

namespace {

constexpr float MoveSpeed = 0.56f;
constexpr float Cooldown = 0.5f;

} // namespace

const Prefab<BatController> BatPrefab("bat", BatController::Template);

BatController& BatController::Template(Node& root) {
    AddBody(root, Tags::Bat, PhysicsLayer::Default, 0.08f, Layers(PhysicsLayer::Passages));
    auto& bat = root.Add<BatController>();
    bat._spriteRenderer = AddSprite(root, {}, SortingLayer::Enemy, RunMaterials::current().enemies);
    return bat;
}

void BatController::OnReset() {
    _frames.Restart(*_spriteRenderer);
    // A bat also rests for half a second before its first flight. The direction must be set before
    // Reset, or it rests facing the old one.
    RestFacing(_moveDirection);
}

void BatController::OnUpdate() {
    if (gc().isFrozen())
        return;
    // The wings keep beating during a rest; only the movement waits.
    _frames.Loop(*_spriteRenderer, Time::delta());
    if (_moveDelay > 0)
        _moveDelay -= Time::delta();
}

void BatController::OnFixedUpdate() {
    if (gc().isFrozen() || _moveDelay > 0)
        return;
    const float step = MoveSpeed * Time::delta();
    // Looks ahead by just this step's distance, so the bat closes the remaining gap in TurnBackAt
    // instead of flying into the obstacle.
    if (const Node* obstacle = Lanes::FindObstacle(node().position(), _moveDirection, step))
        TurnBackAt(*obstacle);
    else
        node().setPosition(node().position() + _moveDirection * step);
}

void BatController::OnRemove(bool addEffect) {
    if (addEffect)
        LeaveEffect(Effects::Destroy, gc().destroyColors());
}

void BatController::WhenContactEnters(Node& other) {
    if (other.tag() != Tags::Player)
        TurnBackAt(other);
}

void BatController::TurnBackAt(const Node& obstacle) {
    const Vec2 position = node().position();
    // Has to come before RestFacing, which reverses the direction that MoveUpTo measures along.
    node().setPosition(position + Lanes::MoveUpTo(obstacle, position, _moveDirection));
    RestFacing(-_moveDirection);
    gc().PlayAudioClipAt("run/bat_stop", node().position());
}

void BatController::RestFacing(Vec2 direction) {
    _moveDirection = direction;
    _moveDelay = Cooldown;
    node().setLocalScale({Lanes::Sign(direction), 1});
}

} // namespace quillrun
