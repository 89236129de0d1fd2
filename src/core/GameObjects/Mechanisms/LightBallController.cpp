/*
 * Moves a ball along a list of landings, which also tells whether it is awake: an empty list means
 * asleep. The trigger puts in the first point, and each checkpoint event then adds another.
 * OnUpdate counts down the wait and sets the starting speed, and from then on OnFixedUpdate moves
 * the ball. Points already passed stay in the list, because ResetPosition sends the ball over the
 * whole path again.
 */
#include "core/GameObjects/Mechanisms/LightBallController.h"

#include "core/Constants/GameplayConstants.h"
#include "core/GameObjects/Effects/Effects.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"
#include "engine/Physics/Physics.h"

namespace quillrun {

namespace {

constexpr float MoveSpeed = 1;
constexpr float StartSpeed = MoveSpeed / 2;
constexpr float Acceleration = 1;
constexpr float Cooldown = 0.3f;
/// Landings closer than this on both axes are the same place.
constexpr float SamePlace = 0.01f;
/// How deep the ball's tile sinks into a wall before it bursts, and how far ahead such a wall can lie.
constexpr float BurstDepth = 0.03f;
constexpr float LookAhead = 2 * TileSize;

} // namespace

const Prefab<LightBallController> LightBallPrefab("lightBall", LightBallController::Template);

LightBallController& LightBallController::Template(Node& root) {
    AddBody(root, Tags::LightBall, PhysicsLayer::Default, 0.08f);
    auto& ball = root.Add<LightBallController>();
    ball._spriteRenderer = AddSprite(root, {}, SortingLayer::Enemy);
    return ball;
}

void LightBallController::ActivateWithFirstCheckPoint(Vec2 position) {
    _checkpoints = {position};
    _spriteRenderer->setMaterial(RunMaterials::current().enemiesActivated);
    gc().PlayAudioClip("run/light_ball_start");
}

// Keeps the checkpoints, so the ball stays awake and sets off again after the cooldown. The effect
// comes first, while the node is still where the ball vanished.
void LightBallController::ResetPosition() {
    if (!active())
        return;
    AddDestroyEffect();
    WaitAtStart();
}

void LightBallController::OnReset() {
    _checkpoints.clear();
    // Read before WaitAtStart, which moves the node to this position. The node must therefore be
    // in place before Reset.
    _initPosition = node().localPosition();
    WaitAtStart();
    _spriteRenderer->setSprite(Sprite::Named("run/mechanisms/light-ball"));
    _spriteRenderer->setMaterial(RunMaterials::current().enemies);
    ListenInPlay(GameplayController::DoCheckpointChanged,
                 [this](Vec2 position) { AddNewCheckpoint(position); });
}

void LightBallController::OnUpdate() {
    if (!active())
        return;
    if (_cooldown <= 0) {
        // Runs once per wait, in the frame that uses up the cooldown. The speed set here is what
        // lets OnFixedUpdate begin.
        _activeFrames.Loop(*_spriteRenderer, Time::delta());
    } else if ((_cooldown -= Time::delta()) <= 0) {
        _activeFrames.Restart(*_spriteRenderer);
        _speed = StartSpeed;
    }
}

void LightBallController::OnFixedUpdate() {
    if (_speed == 0)
        return;
    // From 0.5 the ball gains 1 per second, so it reaches its full speed of 1 after half a second.
    _speed = std::min(_speed + Acceleration * Time::delta(), MoveSpeed);
    // With no point left the ball rests on the last one, awake and with its speed kept, until
    // another landing is added.
    if (_checkpointIndex < _checkpoints.size())
        MoveTowardsCheckpoint(_speed * Time::delta());
}

void LightBallController::OnRemove(bool addEffect) {
    _checkpoints.clear();
    gc().ProcessObjectDestroyed(Tags::LightBall);
    if (addEffect)
        AddDestroyEffect();
}

void LightBallController::AddNewCheckpoint(Vec2 position) {
    if (!active())
        return;
    // Searches from the newest point back to the one the ball is heading for. With points A, B, C,
    // D and the ball on its way to B, a landing at B cuts the list to A and then adds B again, so
    // C and D are skipped.
    for (std::size_t i = _checkpoints.size(); i-- > _checkpointIndex;) {
        const Vec2 offset = _checkpoints[i] - position;
        if (std::abs(offset.x) < SamePlace && std::abs(offset.y) < SamePlace) {
            _checkpoints.resize(i);
            break;
        }
    }
    _checkpoints.push_back(position);
}

void LightBallController::WaitAtStart() {
    node().setLocalPosition(_initPosition);
    _checkpointIndex = 0;
    _speed = 0;
    _cooldown = Cooldown;
}

void LightBallController::MoveTowardsCheckpoint(float step) {
    const Vec2 position = node().position();
    const Vec2 target = _checkpoints[_checkpointIndex];
    // Lands exactly on the point and leaves the rest of the step unused. This also covers a
    // distance of zero, which has no direction to normalize.
    if (Distance(position, target) <= step) {
        node().setPosition(target);
        ++_checkpointIndex;
        return;
    }
    const Vec2 direction = (target - position).normalized();
    node().setPosition(position + direction * step);
    // Looks from the position before the step. Only the walls layer is searched, so timer walls do
    // not burst the ball.
    const std::optional<RayHit> wall =
        Physics::Raycast(position, direction, LookAhead, Layers(PhysicsLayer::Walls));
    if (wall && CollidedWithTransformAndDirection(*wall->node, direction, BurstDepth)) {
        gc().PlayAudioClipAt("run/light_ball_stop", node().position());
        RemoveWithEffect(true);
    }
}

void LightBallController::AddDestroyEffect() const {
    LeaveEffect(Effects::Destroy, {GameplayConstants::Instance().greenColor, gc().activeColor()});
}

} // namespace quillrun
