/*
 * Looks up the store id of an achievement from the settings asset, first by type and then by
 * grade, and gives nothing when either is missing.
 */
#include "helpers/GameServices/GameServicesSettings.h"

#include "helpers/Singleton/SettingsAsset.h"

#include <algorithm>

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(GameServicesSettings);

std::optional<std::string> AchievementDataMap::Id(int grade) const {
    // Grades count from 0, so three ids serve grades 0 to 2.
    if (grade < 0 || grade >= std::ssize(ids))
        return std::nullopt;
    return ids[grade].id();
}

std::optional<std::string> GameServicesSettings::AchievementId(AchievementType type, int grade) {
    const std::vector<AchievementDataMap>& maps = Instance().achievements;
    // If two maps share a type, the first one is used.
    const auto map = std::ranges::find(maps, type, &AchievementDataMap::type);
    return map != maps.end() ? map->Id(grade) : std::nullopt;
}

} // namespace quillrun
