#include "core/Constants/GameplayConstants.h"

#include "engine/Device/Clock.h"
#include "engine/Device/Platform.h"
#include "engine/Engine.h"
#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(GameplayConstants);

bool GameplayConstants::isNewYearDecorationAvailable() {
    constexpr int December = 12;
    return Engine::current().platform().clock().localDate().month == December;
}

} // namespace quillrun
