#pragma once

#include "core/GameObjects/Pickups/DotController.h"

namespace quillrun {

/// What the snake hero eats.
class SnakeFoodController final : public DotController {
public:
    /// Grows into view as one of the foods of the tuning, which repeat past the last.
    void Serve(int foodIndex);

private:
    void OnUpdate() override {}
};

extern const Prefab<SnakeFoodController> SnakeFoodPrefab;

} // namespace quillrun
