#pragma once

#include "core/GameObjects/Bosses/BossShotController.h"

namespace quillrun {

/// The ape's shot, which tips over and rolls as it falls.
class BossShotBarrel final : public BossShotController {
public:
    void Activate() override;

private:
    void OnReset() override;
    void OnUpdate() override;

    /// Degrees a second, clockwise.
    float _rotationSpeed = 0;
};

extern const Prefab<BossShotController> BossShotBarrelPrefab;

} // namespace quillrun
