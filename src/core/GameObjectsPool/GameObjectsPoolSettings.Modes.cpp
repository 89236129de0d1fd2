#include "core/GameObjectsPool/GameObjectsPoolSettings.h"

namespace quillrun {

std::vector<GameObjectsPoolSettings::Stock> GameObjectsPoolSettings::ModeStock() {
    return {};
}

} // namespace quillrun
