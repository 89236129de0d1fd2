#pragma once

#include "core/GameObjects/Pickups/DotController.h"

namespace quillrun {

/// One of a stage's three stars. It glints now and then.
class StarController final : public DotController {
private:
    void OnReset() override;
    void OnUpdate() override;

    FlipBook _glint{"run/pickups/star", 20};
    float _restLeft = 0;
};

extern const Prefab<StarController> StarPrefab;

} // namespace quillrun
