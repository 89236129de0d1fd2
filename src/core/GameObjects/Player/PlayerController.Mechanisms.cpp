/*
 * Handles everything in the stage that carries, redirects or reacts to the hero. Dash() calls in
 * here when its ray meets a portal, trampoline, platform or rotor, while contacts arrive through
 * ProcessMechanismContact() and ProcessMechanismExit(). On a platform or rotor the hero becomes a
 * child of the carrier and moves with it, and SettleOnCarrier() finishes the landing. The boarding
 * place noted there lets a revive push a platform back out of rock.
 */
#include "core/GameObjects/Player/PlayerController.h"

#include "core/Constants/Tags.h"
#include "core/GameObjects/Effects/Effects.h"
#include "core/GameObjects/Hazards/MSpikesTriggerController.h"
#include "core/GameObjects/Hazards/TeethController.h"
#include "core/GameObjects/Lanes.h"
#include "core/GameObjects/Mechanisms/LightBallController.h"
#include "core/GameObjects/Mechanisms/PlatformBrickController.h"
#include "core/GameObjects/Mechanisms/PlatformController.h"
#include "core/GameObjects/Mechanisms/PortalController.h"
#include "core/GameObjects/Mechanisms/RotorController.h"
#include "core/GameObjects/Mechanisms/TimerWallController.h"
#include "core/GameObjects/Mechanisms/TrampolineController.h"
#include "core/GameObjects/Mechanisms/WallSwitcherController.h"
#include "core/GameObjects/Player/PlayerPrevStateController.h"
#include "core/GameObjects/Player/PlayerTrail.h"
#include "core/Gameplay/GameplayController.h"

namespace quillrun {

namespace {

constexpr float LeverPitch = 1.8f;

/// The side of a rotor's part that is nearest to a place in the world, as a direction in the rotor's frame.
Vec2 NearestFace(const Node& part, Vec2 place) {
    // The four face centres are compared in world space, since the rotor may be turned. With the
    // rotor a quarter turn counterclockwise, a hit on the part's left side in the world gives Up
    // in the rotor's frame.
    const Affine& toWorld = part.parent()->toWorld();
    return std::ranges::min(
        {Direction::Right, Direction::Up, Direction::Left, Direction::Down}, {}, [&](Vec2 face) {
            return (toWorld.Apply(part.localPosition() + face * TileHalfSize) - place).squaredLength();
        });
}

} // namespace

void PlayerController::TeleportWithPortal(Node& portal) {
    auto& entry = *portal.Get<PortalController>();
    PortalController& exit = *entry.pairedPortal();
    for (const Node* end : {&portal, &exit.node()})
        Effects::PortalEnter.Spawn(*end->parent(), end->localPosition());
    // The trail is let go before the hero moves, so it does not stretch from one portal to the
    // other.
    _trail->Detach();
    node().setPosition(exit.node().position());
    // The direction is kept, so the dash goes on from the exit portal, but one fixed step later.
    _skipUpdate = true;
    gc().PlayAudioClip("run/portal");
    // Both ends are marked as touched, while the run is told just the result for the entry.
    exit.Touch();
    gc().ProcessTeleportPassed(entry.Touch());
}

void PlayerController::ChangeDirectionWithTrampoline(Node& trampoline) {
    auto& controller = *trampoline.Get<TrampolineController>();
    // Must be read before StopByObjectTransform(), which clears the direction of the dash.
    const Vec2 direction = controller.Deflect(_moveDirection);
    // The trampoline ignores a remembered swipe, which must not fire at the landing that follows
    // either.
    _nextSwipeTimeout = 0;
    StopByObjectTransform(trampoline, false, true);
    SetMoveDirection(direction);
    controller.ActivateTrampoline();
    gc().PlayAudioClip("run/trampoline", 1, _trampolinePitch.Rise());
    gc().ProcessTrampolinesPassed(controller.Touch());
}

void PlayerController::StopByRotor(Node& part, Vec2 hitPoint) {
    Node& rotor = *part.parent();
    const Vec2 face = NearestFace(part, hitPoint);
    // This snap is in world space and ends the dash in front of the part. The final place is set
    // below in the rotor's frame, where the face was worked out.
    SnapTo(part.position() - _moveDirection * TileSize);
    _trail->Detach();
    node().SetParent(rotor);
    node().setLocalPosition(part.localPosition() + face * TileSize);
    gc().PlayerLandedWithDirection(face);
    UpdateScaleRotation(static_cast<float>(rotor.Get<RotorController>()->direction()),
                        Lanes::StandingAngle(face));
    AddLandingEffect();
    SettleOnCarrier();
}

void PlayerController::StopByPlatformBrick(Node& brick, bool usePlatformDirection) {
    // A hero that is already at rest or switched off is not picked up again.
    if (!node().activeSelf() || !Moving())
        return;
    const auto& controller = *brick.Get<PlatformBrickController>();
    PlatformController& platform = controller.pController();
    // With a brick on the side that the hero comes from, the only room is in front of the platform.
    const bool inFront = usePlatformDirection || controller.HasNeighbour(-_moveDirection);
    // A hero that dashes right into a brick with a free left side gets the face to the left and
    // stands there. Otherwise it is put in front of the platform, whichever way it came.
    const Vec2 face = inFront ? platform.moveDirection() : -_moveDirection;
    if (inFront)
        platform.MakeRoomBefore(brick);

    SnapTo(brick.position() + face * TileSize);
    // Kept in world space and taken before the platform carries the hero on;
    // BackPlatformOutOfRock() measures the travel from here.
    _boardingPlace = position();
    node().SetParent(platform.node());
    gc().PlayerLandedWithDirection(-face);
    _trail->Detach();
    // A hero who is swept up from the side goes on looking the way it went.
    const float sideways = Dot(RotorController::QuarterTurned(face, 1), _moveDirection);
    UpdateScaleRotation(sideways != 0 ? sideways : _scaleX, Lanes::StandingAngle(face));
    SettleOnCarrier();
}

void PlayerController::SettleOnCarrier() {
    gc().playerPrevState().node().SetActive(false);
    gc().SavePrevPosition();
    gc().PlayAudioClip("run/land");
    ComeToRest();
    JumpIfBuffered();
}

// Run on a revive, after the hero is back on its carrier; a carrier that is not a platform is left
// alone.
void PlayerController::BackPlatformOutOfRock() {
    Node& carrier = *node().parent();
    const auto* platform = carrier.Get<PlatformController>();
    if (!platform)
        return;
    // The sign tells whether the platform has turned round since. If the hero boarded at x = 2 and
    // is now at 5 while the platform heads left, travel is -3, so the search runs 3 to the right
    // from the boarding place.
    const float travel = Dot(position() - _boardingPlace, platform->moveDirection());
    const Vec2 direction = travel < 0 ? -platform->moveDirection() : platform->moveDirection();
    // The platform is moved, not the hero, who comes along as its child.
    if (const Node* rock = Lanes::FindObstacle(_boardingPlace, direction, std::abs(travel)))
        carrier.setPosition(carrier.position() + Lanes::MoveUpTo(*rock, position(), direction));
}

void PlayerController::ReactivateTimerWall() {
    if (_onTimerWall)
        _onTimerWall->ActivateWall();
}

bool PlayerController::ProcessMechanismContact(Node& other) {
    const std::string_view tag = other.tag();
    if (tag == Tags::PopOutTrigger) {
        other.Get<MSpikesTriggerController>()->ActivateMSpikes();
    } else if (tag == Tags::Teeth) {
        MeetTeeth(other);
    } else if (tag == Tags::LightBall) {
        DamageByObject(other, PositionAlign::Player);
        // Still active means that the hero survived the blow, so the ball has to start again.
        if (node().activeSelf())
            other.Get<LightBallController>()->ResetPosition();
    } else if (tag == Tags::Lever) {
        other.Get<WallSwitcherController>()->SwitchState();
        gc().PlayAudioClip("run/switcher", 1, LeverPitch);
    } else if (tag == Tags::TimerWall) {
        auto* wall = other.Get<TimerWallController>();
        // A wall that is not activated does not stop the hero, and clears any wall remembered
        // before. The contact counts as handled all the same.
        _onTimerWall = wall->activated() ? wall : nullptr;
        if (_onTimerWall)
            StopByObjectTransform(other, true, false);
    } else {
        return false;
    }
    return true;
}

// The checkpoint moves into the jaws: a revive clears them, and leaves a brick there to stand on.
void PlayerController::MeetTeeth(Node& teeth) {
    auto& controller = *teeth.Get<TeethController>();
    if (DestroyIfProtected(controller, Tags::Teeth))
        return;
    node().setPosition(teeth.position());
    UpdateScaleRotation(_scaleX, Lanes::StandingAngle(-controller.direction()));
    // Saved after the move and the turn, so that both belong to the checkpoint, and before the
    // blow that may switch the hero off.
    gc().SavePrevPosition();
    DamageByObject(teeth, PositionAlign::Player);
}

void PlayerController::ProcessMechanismExit(Node& other) {
    if (other.tag() == Tags::TimerWall) {
        auto& wall = *other.Get<TimerWallController>();
        // The wall is activated every time the hero leaves it, but the run is told only when
        // Touch() returns true.
        wall.ActivateWall();
        if (wall.Touch())
            gc().ProcessFillerBlocksActivated();
    } else if (other.tag() == Tags::FishTrigger && other.parent()->Get<GameSuperObject>()->Touch()) {
        gc().ProcessFishesPassed();
    }
}

} // namespace quillrun
