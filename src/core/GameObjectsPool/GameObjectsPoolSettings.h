#pragma once

#include "core/GameObjectsPool/Prefab.h"

#include <vector>

namespace quillrun {

/// How many of each kind the pool makes at start-up. A kind that is not listed is made when it is first
/// needed.
struct GameObjectsPoolSettings {
    struct Stock {
        const PrefabBase& prefab;
        int count;
    };

    static std::vector<Stock> MazeStock();
    static std::vector<Stock> ObstacleStock();
    static std::vector<Stock> ModeStock();
};

} // namespace quillrun
