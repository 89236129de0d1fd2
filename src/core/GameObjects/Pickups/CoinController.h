#pragma once

#include "core/GameObjects/Pickups/DotController.h"

namespace quillrun {

/// A coin. It shows as a pair while CoinAddict doubles its worth.
class CoinController final : public DotController {
private:
    void OnReset() override;
    void OnUpdate() override;

    FlipBook _spritesDouble{"run/pickups/coin-double", 1};
};

extern const Prefab<CoinController> CoinPrefab;

} // namespace quillrun
