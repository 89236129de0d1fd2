/*
 * Sets the hero up and runs its life from the first frame to exit or revive. Template() builds the
 * inactive node, Initialize() dresses and wakes it, and DoUpdate() then handles queued contacts,
 * lava and timers each frame. Movement is left to the fixed step. Whether the node is active is
 * the shared sign of a hero in play: ReachTheExit() clears it, and Resurrect() sets it again.
 */
#include "core/GameObjects/Player/PlayerController.h"

#include "core/GameObjects/Effects/Effects.h"
#include "core/GameObjects/Player/PlayerSkin.h"
#include "core/GameObjects/Player/PlayerTrail.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"
#include "core/Gameplay/LavaController.h"
#include "core/Masks/MasksSettings.h"
#include "engine/Time/Time.h"

namespace quillrun {

namespace {

/// Small enough not to touch the tiles beside a corridor.
constexpr float BodySize = 0.09f;
constexpr float LongJumpTrailLength = 2;
constexpr float NewZoneLandingSoundDelay = 1.2f;

} // namespace

PlayerController& PlayerController::Template(Node& root, GameplayController& run) {
    root.setName("hero");
    root.SetActive(false);
    AddBody(root, Tags::Player, PhysicsLayer::Player, BodySize, AllLayers);
    auto& hero = root.Add<PlayerController>();
    hero._run = run;
    hero._skin = PlayerSkin::AddTo(root);
    hero._trail = root.Add<PlayerTrail>();
    return hero;
}

void PlayerController::Initialize(int maskId, PlayerState state) {
    // An unknown id falls back to mask 0.
    const MaskData* mask = MasksSettings::FindMaskData(maskId);
    if (!mask)
        mask = MasksSettings::FindMaskData(0);
    node().SetActive(true);
    _trail->Wear(mask);
    _skin->UpdateSkin(mask, state);
}

void PlayerController::DoUpdate() {
    if (!node().activeSelf())
        return;
    const float dt = Time::delta();
    // Until gameplay is activated, contacts stay in the queue and are not lost.
    if (gc().gameplayActivated())
        ProcessQueuedContacts();
    _skin->DoUpdate(dt);
    // Comes after the contacts, so a hero that has just reached the exit is already inactive and
    // DamageByObject() ignores the lava.
    if (gc().lava().Reaches(position().y))
        DamageByObject(gc().lava().node(), PositionAlign::Lava);
    // Counts down just while positive, so the sound plays once, in the frame that reaches 0, and
    // not again until the next long jump.
    if (_playNewZoneLandingTimeOut > 0 && (_playNewZoneLandingTimeOut -= dt) <= 0)
        gc().PlayAudioClip("run/new_zone_end");
    _nextSwipeTimeout -= dt;
    for (RisingPitch* pitch : {&_dotPitch, &_icePitch, &_trampolinePitch})
        pitch->Update(dt);
}

PlayerState PlayerController::state() const {
    return _skin->state();
}

void PlayerController::SetIdle() {
    _skin->UpdatePlayerState(PlayerState::Idle);
}

// True for any parent but the run's own node, so a hero on a rotor counts as well.
bool PlayerController::OnPlatform() const {
    return node().parent() != &gc().node();
}

bool PlayerController::IsOnRotor(const Node& part) {
    return part.parent() && part.parent()->tag() == Tags::Rotor;
}

void PlayerController::setRunning(bool running) {
    _running = running;
    // A run starts without upward speed; ComeToRest() supplies it at the first landing.
    if (running)
        _runSpeed = 0;
    _skin->setRunning(running);
}

void PlayerController::StartLongJump() {
    _skin->UpdatePlayerState(PlayerState::LongJump);
    _trail->setLengthMax(LongJumpTrailLength);
    _playNewZoneLandingTimeOut = NewZoneLandingSoundDelay;
    gc().PlayAudioClip("run/new_zone_start");
}

void PlayerController::Resurrect() {
    node().SetActive(true);
    // The order matters: this puts the hero back under its old carrier, which the next call reads
    // as the parent and may shift.
    MoveToCheckpoint();
    BackPlatformOutOfRock();
    _trail->Remove();
    _skin->UpdatePlayerState(_running ? PlayerState::Run : PlayerState::Idle);
    // Nothing of the dash that ended in death may go on: direction, skipped step and remembered
    // swipe are all dropped.
    _moveDirection = {};
    _skipUpdate = false;
    _nextSwipeTimeout = 0;
    Effects::PlayerSave.Spawn(*node().parent(), node().localPosition());
    gc().PlayAudioClip("run/revive");
}

void PlayerController::ReachTheExit(Vec2 position) {
    Effects::PortalEnter.Spawn(gc().node(), position);
    gc().PlayAudioClip("run/exit");
    gc().PlayHaptic(HapticPattern::Success);
    _trail->Detach();
    _moveDirection = {};
    // The hero is switched off before the stage completes, so later blows and swipes no longer
    // reach it.
    node().SetActive(false);
    gc().CompleteStage();
}

void PlayerController::SetShieldActive(bool active) {
    _skin->SetShieldActive(active);
}

void PlayerController::BlinkWithColor(Color color) {
    _skin->BlinkWithColor(color);
}

} // namespace quillrun
