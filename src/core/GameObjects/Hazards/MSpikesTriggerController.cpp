/*
 * Answers a contact by placing spikes on the trigger's own tile. ActivateMSpikes turns the
 * collider off and hands the new spikes a reference to this trigger; EnableTrigger arms it again.
 */
#include "core/GameObjects/Hazards/MSpikesTriggerController.h"

#include "core/GameObjects/Hazards/SpikesMController.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"

namespace quillrun {

MSpikesTriggerController& MSpikesTriggerController::Template(Node& root) {
    auto& trigger = root.Add<MSpikesTriggerController>();
    trigger._boxCollider = AddBody(root, Tags::PopOutTrigger, PhysicsLayer::Default, 0.08f);
    return trigger;
}

void MSpikesTriggerController::ActivateMSpikes() {
    const GameplayController& run = *GameplayController::Instance();
    // The hero queues its contacts, so one may arrive after the trigger has gone off.
    if (!_boxCollider->live() || run.isFrozen() || !run.enemiesActivated())
        return;
    _boxCollider->setEnabled(false);

    const Node& block = *node().parent();
    // The spikes go beside the block, not under it, so position and rotation are copied in world
    // terms. Everything is set before Reset, which puts them in play.
    SpikesMController& spikes = SpikesMPrefab.Place(*block.parent());
    spikes.node().setPosition(node().position());
    spikes.node().setRotation(node().rotation());
    spikes.setTrigger(*this);
    spikes.Reset();
}

void MSpikesTriggerController::EnableTrigger() {
    _boxCollider->setEnabled(true);
}

} // namespace quillrun
