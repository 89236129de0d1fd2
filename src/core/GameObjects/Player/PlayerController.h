#pragma once

#include "core/GameObjects/Player/PlayerState.h"
#include "core/GameObjects/Player/RisingPitch.h"
#include "core/Interfaces/Gesture.h"
#include "engine/Math/Color.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Node.h"
#include "helpers/Feedbacks/HapticPattern.h"

namespace quillrun {

class GameSuperObject;
class GameplayController;
class PlayerSkin;
class PlayerTrail;
class TimerWallController;

/// Where the hero's death shows: at the killer, at the hero, a tile before the killer, or on the lava.
enum class PositionAlign { Stopper, Player, StopperWithShift, Lava };

/// The hero of every mode but Snake. A swipe starts a dash, which goes on until a ray meets something solid;
/// all else reaches the hero as a contact and is told apart by its tag. Its node is inactive from a death or
/// the exit until a revive.
class PlayerController final : public Component {
public:
    static PlayerController& Template(Node& root, GameplayController& run);

    void Initialize(int maskId, PlayerState state);
    void DoUpdate();
    void DoFixedUpdate();
    /// True when a dash starts now. A swipe during a dash is kept for a moment, in case the hero lands.
    bool ProcessSwipe(Gesture gesture);
    void SetIdle();
    /// Puts the hero back on the checkpoint.
    void Resurrect();

    PlayerState state() const;
    Vec2 position() const { return node().position(); }
    Vec2 moveDirection() const { return _moveDirection; }
    bool Moving() const { return _moveDirection != Vec2{}; }
    bool Stopped() const { return !Moving(); }
    /// Riding a platform or a rotor.
    bool OnPlatform() const;
    bool StoppedAndFree() const { return Stopped() && !OnPlatform(); }
    const Ref<TimerWallController>& onTimerWall() const { return _onTimerWall; }

    /// In a Pipe zone the hero runs up the shaft from the first landing on, and swipes only change lanes.
    bool running() const { return _running; }
    void setRunning(bool running);
    float runSpeed() const { return _runSpeed; }
    /// Turns the present dash into the flight to another zone.
    void StartLongJump();
    /// Sends the hero off from a place with the look of a jump, whatever it was doing.
    void Launch(Vec2 position, Vec2 direction);

    void StopByPlatformBrick(Node& brick, bool usePlatformDirection);
    /// Kills the hero, or uses up the shield and turns a dash back.
    void DamageByObject(Node& killer, PositionAlign align);
    void CollectGem(GameSuperObject& gem);
    void ReachTheExit(Vec2 position);
    void SetShieldActive(bool active);
    void BlinkWithColor(Color color);

private:
    static constexpr float PickupPitchDelay = 0.1f;
    static constexpr float TrampolinePitchDelay = 0.3f;
    static constexpr int FirstMaskSoundCooldown = 5;

    GameplayController& gc() const { return *_run; }
    static bool IsOnRotor(const Node& part);

    // PlayerController.Dash.cpp
    /// False when a portal or a trampoline has taken the whole step.
    bool Dash();
    bool CanJumpWithDirection(Vec2 direction) const;
    bool JumpWithDirection(Vec2 direction);
    void PlayJumpSound();
    void SetMoveDirection(Vec2 direction);
    void UpdateScaleRotation(float scaleX, float rotationZ);
    void StopByObjectTransform(const Node& stopper, bool landing, bool onStopper);
    /// The steps that every kind of stop is made of.
    void SnapTo(Vec2 position);
    void AddLandingEffect();
    void ComeToRest();
    void JumpIfBuffered();
    void StopByCheckpoint();
    void MoveToCheckpoint();

    // PlayerController.Contacts.cpp
    void WhenContactEnters(Node& other) override;
    void WhenContactExits(Node& other) override;
    void ProcessQueuedContacts();
    void ProcessCollider(Node& other);
    bool ProcessPickupContact(Node& other);
    void CollectLetter(Node& letter);
    void CollectColorTile(Node& tile);
    void BreakIce(Node& ice);
    void Feel(HapticPattern haptic, float shake);

    // PlayerController.Damage.cpp
    bool ProcessDeadlyContact(Node& other);
    /// For a hazard that the Shield or Freeze destroys. False, with nothing done, when the hero has neither.
    bool DestroyIfProtected(GameSuperObject& hazard, std::string_view tag);
    void BounceOff(const Node& killer, PositionAlign align);
    void Die(Node& killer, PositionAlign align);

    // PlayerController.Mechanisms.cpp
    void TeleportWithPortal(Node& portal);
    void ChangeDirectionWithTrampoline(Node& trampoline);
    void StopByRotor(Node& part, Vec2 hitPoint);
    /// Ends a landing on a rotor or a platform.
    void SettleOnCarrier();
    /// A checkpoint rides its platform through walls. This pulls both back to where the hero would have
    /// stopped it.
    void BackPlatformOutOfRock();
    void MeetTeeth(Node& teeth);
    void ReactivateTimerWall();
    /// False for a tag that is none of a mechanism's or a trap's.
    bool ProcessMechanismContact(Node& other);
    void ProcessMechanismExit(Node& other);

    Ref<GameplayController> _run;
    Ref<PlayerSkin> _skin;
    Ref<PlayerTrail> _trail;
    Ref<TimerWallController> _onTimerWall;

    Vec2 _moveDirection;
    /// Where in the world the hero last landed on a platform.
    Vec2 _boardingPlace;
    float _scaleX = 1;
    float _rotationZ = 0;
    /// Set by a teleport, so that the hero is seen in the far portal.
    bool _skipUpdate = false;
    bool _running = false;
    float _runSpeed = 0;
    Vec2 _nextSwipeDirection;
    float _nextSwipeTimeout = 0;

    /// Pickups wait for the frame, so that the exit can go last.
    std::vector<Ref<Node>> _dotsColliders;
    int _colorTilesCollected = 0;
    RisingPitch _dotPitch{PickupPitchDelay};
    RisingPitch _icePitch{PickupPitchDelay};
    RisingPitch _trampolinePitch{TrampolinePitchDelay};
    float _playNewZoneLandingTimeOut = 0;
    /// Jumps until the mask may be heard again.
    int _maskSoundCooldown = FirstMaskSoundCooldown;
};

} // namespace quillrun
