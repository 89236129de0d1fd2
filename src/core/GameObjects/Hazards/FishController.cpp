/*
 * Drives a fish through three phases. The fish signal starts Attacking, which plays the attack
 * frames and switches the spikes on; after 0.8 seconds, or on the signal that deactivates traps,
 * Retracting plays the frames backwards, and Rest returns to Idle. The spikes are a child node,
 * and switching that node on or off is what makes the fish deadly or harmless.
 */
#include "core/GameObjects/Hazards/FishController.h"

#include "core/GameObjects/Backing.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"
#include "core/Gameplay/RunBeats.h"

namespace quillrun {

namespace {

constexpr float ActiveTime = 0.8f;
/// The side of the box that covers the tiles around the fish.
constexpr float Reach = 0.32f;
// At 20 frames a second frame 2 comes up about 0.1 seconds after the signal, which leaves that
// long to get away.
constexpr int FirstDeadlyFrame = 2;
// After the last frame the attack goes on from here, so the swelling at the start is not repeated.
constexpr int FirstLoopingFrame = 3;

} // namespace

const Prefab<FishController> FishPrefab("fish", FishController::Template);

FishController& FishController::Template(Node& root) {
    AddBody(root, Tags::Wall, PhysicsLayer::Walls, TileSize);
    auto& fish = root.Add<FishController>();
    fish._spriteRenderer = AddSprite(root, {}, SortingLayer::Enemy);
    fish._backing = Backing::AddTo(root);
    fish._spikes = AddBody(AddPart(root, "spikes"), Tags::FishSpikes, PhysicsLayer::Default, Reach).node();
    AddBody(AddPart(root, "passSensor"), Tags::FishTrigger, PhysicsLayer::Default, Reach);
    return fish;
}

void FishController::OnReset() {
    Rest();
    _backing->Reset();
    ListenInPlay(GameplayController::DoFishesShot, [this] { DoShot(); });
    ListenInPlay(GameplayController::DoTrapsDeactivate, [this] { DeactivateFish(); });
}

void FishController::OnUpdate() {
    const float dt = Time::delta();
    switch (_phase) {
    case Phase::Idle:
        // A freeze stops only the idle frames; an attack or a retraction that has begun runs to
        // its end.
        if (!gc().isFrozen())
            _idleFrames.Loop(*_spriteRenderer, dt);
        break;
    case Phase::Attacking:
        if ((_activeTimer -= dt) <= 0)
            DeactivateFish();
        else if (_attackFrames.Tick(dt))
            ShowNextAttackFrame();
        break;
    case Phase::Retracting:
        // The timer is only ticked, as the frames run backwards here and FlipBook's own ShowNext
        // goes forwards.
        if (!_attackFrames.Tick(dt))
            break;
        if (_attackFrames.index() == 0)
            Rest();
        else
            _attackFrames.Show(*_spriteRenderer, _attackFrames.index() - 1);
        break;
    }
}

void FishController::DoShot() {
    gc().beats().UpdateFishesVolume(gc().GainAt(node().position()));
    _phase = Phase::Attacking;
    _activeTimer = ActiveTime;
    _attackFrames.Restart(*_spriteRenderer);
    _spriteRenderer->setMaterial(RunMaterials::current().enemiesActivated);
}

void FishController::DeactivateFish() {
    if (_phase == Phase::Idle) {
        // Nothing to retract, so the idle state is simply set afresh.
        Rest();
        return;
    }
    _phase = Phase::Retracting;
    _spikes->SetActive(false);
    // Starts no later than frame 2: from frame 5 it shows 2, 1 and 0 and then rests, about 0.15
    // seconds in all. From frame 1 it starts at 1, so the fish never swells again on its way back.
    _attackFrames.Restart(*_spriteRenderer, std::min(_attackFrames.index(), FirstDeadlyFrame));
}

void FishController::Rest() {
    _phase = Phase::Idle;
    _spikes->SetActive(false);
    _idleFrames.Restart(*_spriteRenderer);
    _spriteRenderer->setMaterial(RunMaterials::current().enemies);
}

void FishController::ShowNextAttackFrame() {
    _attackFrames.Show(*_spriteRenderer,
                       _attackFrames.atLast() ? FirstLoopingFrame : _attackFrames.index() + 1);
    if (_attackFrames.index() >= FirstDeadlyFrame)
        _spikes->SetActive(true);
}

} // namespace quillrun
