/*
 * Runs three countdowns and raises a shared event as each ends, so that all subscribers act
 * together. A shot's volume is set to 0 before its event and read for the sound after it, which
 * lets the shooters report their loudness in between.
 */
#include "core/Gameplay/RunBeats.h"

#include "core/Gameplay/GameplayController.h"

namespace quillrun {

namespace {

constexpr float ShotCycleCannons = 1;
constexpr float ShotCycleFishes = 2;
constexpr float RotorCycle = 2;
constexpr float FishesOutDelay = 0.7f;

/// However long the frame, it holds one beat at most.
bool Beats(float& timer, float cycle, float dt) {
    if ((timer -= dt) > 0)
        return false;
    // Whole cycles are added, so the rhythm is kept: with a cycle of 1, a timer at -2.2 goes to
    // 0.8, and the missed beats are dropped.
    while (timer <= 0)
        timer += cycle;
    return true;
}

} // namespace

RunBeats::RunBeats(GameplayController& run) : _run(run) {}

// Rotors turn between two shots of the cannons that they carry.
void RunBeats::Restart() {
    _shotTimerCannons = ShotCycleCannons;
    _shotTimerFishes = ShotCycleFishes;
    // The first turn comes at 1.5 seconds, midway between the shots at 1 and 2.
    _rotorTimer = RotorCycle - ShotCycleCannons / 2;
}

void RunBeats::Update(float dt) {
    if (Beats(_rotorTimer, RotorCycle, dt))
        GameplayController::DoRotorRotation.Raise();
    // Below the rotors' beat, which therefore goes on during a freeze, while the shot timers stand
    // still.
    if (!_run->enemiesActivated() || _run->isFrozen())
        return;
    // Beats is tested first, so that the timer runs even while no cannon is subscribed.
    if (Beats(_shotTimerCannons, ShotCycleCannons, dt) && GameplayController::DoCannonsShot.hasSubscribers())
        FireCannons();
    if (Beats(_shotTimerFishes, ShotCycleFishes, dt) && GameplayController::DoFishesShot.hasSubscribers())
        FireFishes();
}

void RunBeats::FireCannons() {
    _shotCannonVolume = 0;
    GameplayController::DoCannonsShot.Raise();
    _run->PlayAudioClip("run/cannon_shot", _shotCannonVolume);
}

void RunBeats::FireFishes() {
    _shotFishesVolume = 0;
    GameplayController::DoFishesShot.Raise();
    _run->PlayAudioClip("run/fish_in", _shotFishesVolume);
    After(FishesOutDelay, [this] { _run->PlayAudioClip("run/fish_out", _shotFishesVolume); });
}

} // namespace quillrun
