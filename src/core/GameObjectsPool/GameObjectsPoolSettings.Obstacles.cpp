#include "core/GameObjectsPool/GameObjectsPoolSettings.h"

namespace quillrun {

std::vector<GameObjectsPoolSettings::Stock> GameObjectsPoolSettings::ObstacleStock() {
    return {};
}

} // namespace quillrun
