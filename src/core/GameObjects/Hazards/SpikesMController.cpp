/*
 * Runs the spikes through four timed phases: a harmless warning, two phases with the collider on,
 * and a harmless finish that ends in removal. OnUpdate runs the clock and picks the next phase,
 * while Enter applies that phase's row of the table to timer, collider and sprite. A call to
 * deactivate the traps jumps straight to the finish. Removal gives the trigger back its function.
 */
#include "core/GameObjects/Hazards/SpikesMController.h"

#include "core/Constants/GameplayConstants.h"
#include "core/GameObjects/Effects/Effects.h"
#include "core/GameObjects/Hazards/MSpikesTriggerController.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"

namespace quillrun {

namespace {

struct PhaseRule {
    float seconds;
    int frame;
    bool deadly;
};

/// In the order of the phases.
constexpr std::array<PhaseRule, 4> PhaseRules{
    {{0.5f, 0, false}, {0.06f, 1, true}, {1, 2, true}, {0.03f, 0, false}}};

} // namespace

const Prefab<SpikesMController> SpikesMPrefab("spikesM", SpikesMController::Template);

SpikesMController& SpikesMController::Template(Node& root) {
    auto& spikes = root.Add<SpikesMController>();
    spikes._boxCollider = AddBody(root, Tags::PoppedSpikes, PhysicsLayer::Default, 0.10f);
    spikes._spriteRenderer = AddSprite(root, {}, SortingLayer::Enemy, RunMaterials::current().enemies);
    return spikes;
}

void SpikesMController::OnReset() {
    // Enter adds to this value, so a leftover from an earlier use would change the length of the
    // warning.
    _timeLeft = 0;
    Enter(Phase::Warning);
    ListenInPlay(GameplayController::DoTrapsDeactivate, [this] { DeactivateSpikes(); });
}

void SpikesMController::OnUpdate() {
    // The freeze is tested first, so the clock stands still while it lasts.
    if (gc().isFrozen() || (_timeLeft -= Time::delta()) > 0)
        return;
    switch (_phase) {
    case Phase::Warning:
        gc().PlayAudioClip("run/spikes_open");
        Enter(Phase::Opening);
        break;
    case Phase::Opening: Enter(Phase::Open); break;
    case Phase::Open:
        gc().PlayAudioClip("run/spikes_close");
        Enter(Phase::Finished);
        break;
    case Phase::Finished: RemoveWithEffect(false); break;
    }
}

void SpikesMController::OnRemove(bool addEffect) {
    // Clears the link as it reads it, so that spikes reused from the pool do not hold an old
    // trigger.
    if (const Ref<MSpikesTriggerController> trigger = std::exchange(_trigger, nullptr))
        trigger->EnableTrigger();
    if (addEffect) {
        const Color frost = GameplayConstants::Instance().freezeColor;
        LeaveEffect(Effects::Destroy, {frost, frost});
    }
}

void SpikesMController::DeactivateSpikes() {
    if (!gc().isFrozen())
        Enter(Phase::Finished);
}

void SpikesMController::Enter(Phase phase) {
    const PhaseRule& rule = PhaseRules[static_cast<std::size_t>(phase)];
    _phase = phase;
    // Adding carries the overshoot along: if a frame ends the warning at -0.01, the opening gets
    // 0.05 of its 0.06 seconds.
    _timeLeft += rule.seconds;
    _boxCollider->setEnabled(rule.deadly);
    _spriteRenderer->setSprite(Sprite::Frames("run/hazards/popped-spikes")[rule.frame]);
}

} // namespace quillrun
