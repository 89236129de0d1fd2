#include "core/Gameplay/RunBeats.h"

#include "core/Gameplay/GameplayController.h"

namespace quillrun {

namespace {

constexpr float CannonsCycle = 1;
constexpr float FishesCycle = 2;
constexpr float RotorCycle = 2;
constexpr float FishesOutDelay = 0.7f;

/// However long the frame, it holds one beat at most.
bool Beats(float& timer, float cycle, float dt) {
    if ((timer -= dt) > 0)
        return false;
    while (timer <= 0)
        timer += cycle;
    return true;
}

} // namespace

RunBeats::RunBeats(GameplayController& run) : _run(run) {}

// Rotors turn between two shots of the cannons that they carry.
void RunBeats::Restart() {
    _cannonsTimer = CannonsCycle;
    _fishesTimer = FishesCycle;
    _rotorTimer = RotorCycle - CannonsCycle / 2;
}

void RunBeats::Update(float dt) {
    if (Beats(_rotorTimer, RotorCycle, dt))
        GameplayController::DoRotorRotation.Raise();
    if (!_run->enemiesActivated() || _run->isFrozen())
        return;
    if (Beats(_cannonsTimer, CannonsCycle, dt) && GameplayController::DoCannonsShot.hasSubscribers())
        FireCannons();
    if (Beats(_fishesTimer, FishesCycle, dt) && GameplayController::DoFishesShot.hasSubscribers())
        FireFishes();
}

void RunBeats::FireCannons() {
    _cannonsVolume = 0;
    GameplayController::DoCannonsShot.Raise();
    _run->PlayAudioClip("run/cannon_shot", _cannonsVolume);
}

void RunBeats::FireFishes() {
    _fishesVolume = 0;
    GameplayController::DoFishesShot.Raise();
    _run->PlayAudioClip("run/fish_in", _fishesVolume);
    After(FishesOutDelay, [this] { _run->PlayAudioClip("run/fish_out", _fishesVolume); });
}

} // namespace quillrun
