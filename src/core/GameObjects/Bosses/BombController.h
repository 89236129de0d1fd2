#pragma once

#include "core/GameObjects/Pickups/DotController.h"

namespace quillrun {

class BossController;

/// The pickup that hurts a boss. Each boss has a bomb of its own look.
class BombController final : public DotController {
public:
    /// Takes it out of the hero's reach and sends it spinning up to the boss's target.
    void FlyTo(BossController& boss, Action onArrival);
    bool flying() const { return static_cast<bool>(_target); }

private:
    void OnReset() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    Ref<Node> _target;
    /// Degrees a second, clockwise.
    float _rotationSpeed = 0;
};

extern const Prefab<BombController> BombPrefab;

} // namespace quillrun
