#pragma once

#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

class BoxCollider;
class MSpikesTriggerController;
class SpriteRenderer;

/// The spikes that a pop-out block thrusts into the tile beside it: they show their tips, strike and
/// withdraw.
class SpikesMController final : public GameSuperObject {
public:
    static SpikesMController& Template(Node& root);

    /// It is switched on again when the spikes are gone.
    void setTrigger(Ref<MSpikesTriggerController> trigger) { _trigger = trigger; }

private:
    enum class Phase { Warning, Opening, Open, Finished };

    void OnReset() override;
    void OnUpdate() override;
    void OnRemove(bool addEffect) override;

    void DeactivateSpikes();
    /// Adds the phase's time to what is left.
    void Enter(Phase phase);

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<BoxCollider> _boxCollider;
    Ref<MSpikesTriggerController> _trigger;
    Phase _phase = Phase::Warning;
    float _timeLeft = 0;
};

extern const Prefab<SpikesMController> SpikesMPrefab;

} // namespace quillrun
