/*
 * Turns swipes into dashes and dashes into landings. ProcessSwipe() starts a jump at once or, in
 * mid-dash, remembers the swipe for the next landing. DoFixedUpdate() then moves the hero one step
 * at a time, and Dash() casts a ray ahead of each step to find a portal, a trampoline or something
 * to stop at. Landing code turns the hero's feet to the surface and calls ComeToRest(), which
 * clears the direction, before a remembered swipe may launch it again.
 */
#include "core/GameObjects/Player/PlayerController.h"

#include "core/Constants/GameplayConstants.h"
#include "core/Constants/PhysicsLayer.h"
#include "core/Constants/Tags.h"
#include "core/GameObjects/Effects/Effects.h"
#include "core/GameObjects/Player/PlayerPrevStateController.h"
#include "core/GameObjects/Player/PlayerSkin.h"
#include "core/GameObjects/Player/PlayerTrail.h"
#include "core/Gameplay/GameplayController.h"
#include "core/Masks/MaskData.h"
#include "engine/Core/Random.h"
#include "engine/Physics/Physics.h"
#include "engine/Time/Time.h"

namespace quillrun {

namespace {

constexpr LayerMask DashLayers = Layers(PhysicsLayer::Walls, PhysicsLayer::Platforms, PhysicsLayer::Passages);
/// How long before a landing a swipe still counts.
constexpr float SwipeBufferSeconds = 0.1f;
constexpr float RunSpeed = 2;
constexpr float AngleTolerance = 0.01f;
/// A mask with a voice uses it on one jump in so many, and then rests for so many.
constexpr int MaskSoundOdds = 20;
constexpr int MaskSoundCooldown = 30;

/// The hero's rotation while it dashes that way, head first.
float HeadingOf(Vec2 direction) {
    // Up gives 0, right -90, left 90 and down -180.
    return direction.x != 0 ? direction.x * -90 : direction.y * 90 - 90;
}

} // namespace

// Returns true just when the swipe starts a jump at once; a remembered or refused swipe gives
// false.
bool PlayerController::ProcessSwipe(Gesture gesture) {
    if (!node().activeSelf())
        return false;
    Vec2 direction = DirectionOf(gesture);
    // A running hero can only jump sideways. A vertical swipe becomes a zero direction, which
    // CanJumpWithDirection() refuses.
    if (_running)
        direction.y = 0;
    if (Moving()) {
        // A newer swipe replaces the remembered one and starts its time afresh.
        _nextSwipeDirection = direction;
        _nextSwipeTimeout = SwipeBufferSeconds;
        return false;
    }
    if (!JumpWithDirection(direction))
        return false;
    _skin->Reveal();
    return true;
}

void PlayerController::DoFixedUpdate() {
    // The flag skips one step and clears itself. An inactive hero returns before the exchange, so
    // the flag is kept.
    if (!node().activeSelf() || std::exchange(_skipUpdate, false))
        return;
    if (Moving() && !Dash())
        return;
    if (_running)
        node().setPosition(position() + Direction::Up * (_runSpeed * Time::Step));
}

bool PlayerController::Dash() {
    const float step = GameplayConstants::Instance().playerSpeed * Time::Step;
    _trail->Lengthen(step);
    // The ray starts at the hero's leading edge, half a tile from its centre, and covers exactly
    // the step to come, so a surface is found before the hero enters it.
    const auto hit =
        Physics::Raycast(position() + _moveDirection * TileHalfSize, _moveDirection, step, DashLayers);
    const std::string_view tag = hit ? std::string_view(hit->node->tag()) : std::string_view();

    if (tag == Tags::Portal) {
        TeleportWithPortal(*hit->node);
        return false;
    }
    if (tag == Tags::Trampoline) {
        ChangeDirectionWithTrampoline(*hit->node);
        return false;
    }
    if (tag == Tags::Platform) {
        StopByPlatformBrick(*hit->node, false);
    } else if (tag != Tags::Wall && tag != Tags::SwitchWall && tag != Tags::Rotor) {
        // Anything that is not a stopper lets the hero through, as does a ray that hits nothing.
        // Ice breaks on the way and does not shorten the step.
        if (tag == Tags::Ice)
            BreakIce(*hit->node);
        node().setPosition(position() + _moveDirection * step);
    } else if (IsOnRotor(*hit->node)) {
        StopByRotor(*hit->node, hit->point);
    } else {
        StopByObjectTransform(*hit->node, true, false);
    }
    return true;
}

// The hero cannot dash into what it stands on.
bool PlayerController::CanJumpWithDirection(Vec2 direction) const {
    // A hero that dashed down stands at rotation 0. For another swipe down the heading is -180,
    // the difference is half a turn and offFeet is 0, so the jump is refused; a swipe up gives
    // -180 and is allowed.
    const float offFeet = WrapDegrees(node().rotation() - HeadingOf(direction)) - 180;
    return direction != Vec2{} && std::abs(offFeet) > AngleTolerance;
}

bool PlayerController::JumpWithDirection(Vec2 direction) {
    if (!CanJumpWithDirection(direction))
        return false;
    // The hero leaves its platform or rotor first, so the carrier no longer moves it during the
    // dash.
    node().SetParent(gc().node());
    _onTimerWall = nullptr;
    Launch(position(), direction);
    PlayJumpSound();
    return true;
}

void PlayerController::Launch(Vec2 position, Vec2 direction) {
    Effects::PlayerJump.Spawn(node());
    SetMoveDirection(direction);
    node().setPosition(position);
}

void PlayerController::PlayJumpSound() {
    const AudioClip voice = _skin->mask() ? _skin->mask()->jumpAudio : AudioClip();
    // The cooldown is counted in jumps, not seconds. After the voice has played, 30 jumps use the
    // plain sound and take one off each; the 31st may draw the voice again.
    if (voice && _maskSoundCooldown <= 0 && Random::Range(0, MaskSoundOdds) == 0) {
        _maskSoundCooldown = MaskSoundCooldown;
        return gc().PlayAudioClip(voice.name());
    }
    _maskSoundCooldown = std::max(_maskSoundCooldown - 1, 0);
    gc().PlayAudioClip("run/jump", 1, 1 + Random::Value());
}

void PlayerController::SetMoveDirection(Vec2 direction) {
    _moveDirection = direction;
    if (!Moving())
        return;
    // A vertical dash has no side of its own, so the hero goes on facing the way it last did.
    UpdateScaleRotation(direction.x != 0 ? direction.x : _scaleX, HeadingOf(direction));
    _skin->UpdatePlayerState(PlayerState::Jump);
    _trail->Attach();
}

void PlayerController::UpdateScaleRotation(float scaleX, float rotationZ) {
    _scaleX = scaleX;
    _rotationZ = rotationZ;
    node().setLocalScale({scaleX, 1});
    node().setLocalRotation(rotationZ);
}

// With landing false the hero stops without effect, sound, saved position or remembered jump. With
// onStopper it ends at the stopper's centre, otherwise one tile before it.
void PlayerController::StopByObjectTransform(const Node& stopper, bool landing, bool onStopper) {
    gc().playerPrevState().node().SetActive(false);
    if (!Moving())
        return;
    Vec2 target = stopper.position() - (onStopper ? Vec2{} : _moveDirection * TileSize);
    // A running hero moves up between tile rows, so its height must not snap to the wall's.
    if (_running)
        target.y = position().y;
    SnapTo(target);
    gc().PlayerLandedWithDirection(_moveDirection);
    _trail->Detach();
    // The hero flies head first and lands feet first: a dash up has rotation 0 and ends at 180
    // under the ceiling.
    UpdateScaleRotation(_scaleX, _rotationZ + 180);
    if (landing) {
        gc().SavePrevPosition();
        AddLandingEffect();
        _skin->Squash();
        gc().PlayAudioClip("run/land");
        gc().PlayHaptic(HapticPattern::Light);
    }
    // Must come before the remembered jump, whose new direction it would otherwise wipe out.
    ComeToRest();
    if (landing)
        JumpIfBuffered();
}

void PlayerController::SnapTo(Vec2 target) {
    const Vec2 shift = target - position();
    _trail->Lengthen(-std::max(std::abs(shift.x), std::abs(shift.y)));
    node().setPosition(target);
}

void PlayerController::AddLandingEffect() {
    SpriteEffect& effect = Effects::PlayerLanding.Spawn(*node().parent(), node().localPosition());
    effect.node().setLocalRotation(node().localRotation());
    effect.TintParticles(Gradient::Between(gc().activeColor(), gc().activeColor(), 0.9f, 0));
}

void PlayerController::ComeToRest() {
    _skin->UpdatePlayerState(_running ? PlayerState::Run : PlayerState::Idle);
    _runSpeed = _running ? RunSpeed : 0;
    _moveDirection = {};
}

void PlayerController::JumpIfBuffered() {
    // The time is cleared as it is read, so one swipe cannot launch two jumps.
    if (std::exchange(_nextSwipeTimeout, 0) > 0)
        JumpWithDirection(_nextSwipeDirection);
}

void PlayerController::StopByCheckpoint() {
    // Without this, a swipe made before the checkpoint could still fire at a landing after it.
    _nextSwipeTimeout = 0;
    StopByObjectTransform(gc().playerPrevState().node(), false, false);
    MoveToCheckpoint();
}

void PlayerController::MoveToCheckpoint() {
    const PlayerPrevStateController& checkpoint = gc().playerPrevState();
    checkpoint.node().SetActive(false);
    // The parent must be set before the local position, which is measured from it. A checkpoint on
    // a moving platform thus puts the hero back on that platform, wherever it now is.
    node().SetParent(checkpoint.node().parent());
    node().setLocalPosition(checkpoint.node().localPosition());
    UpdateScaleRotation(_scaleX, checkpoint.node().localRotation());
    _onTimerWall = checkpoint.onTimerWall;
    ReactivateTimerWall();
}

} // namespace quillrun
