#pragma once

#include "core/GameObjects/FlipBook.h"
#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

class Backing;

/// A solid tile that swells on every fish beat, and then kills on the eight tiles around it.
class FishController final : public GameSuperObject {
public:
    static FishController& Template(Node& root);

private:
    enum class Phase { Idle, Attacking, Retracting };

    static constexpr float AnimationRate = 20;

    void OnReset() override;
    void OnUpdate() override;

    void DoShot();
    void DeactivateFish();
    void Rest();
    void ShowNextAttackFrame();

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Backing> _backing;
    Ref<Node> _spikes;
    FlipBook _idleFrames{"run/hazards/fish", AnimationRate};
    FlipBook _attackFrames{"run/hazards/fish-attack", AnimationRate};
    Phase _phase = Phase::Idle;
    float _activeTimer = 0;
};

extern const Prefab<FishController> FishPrefab;

} // namespace quillrun
