/*
 * Defines the settings asset and finds an achievement's definition by its type; of several with
 * the same type, the first counts.
 */
#include "app/Achievements/AchievementsSettings.h"

#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(AchievementsSettings);

const AchievementData* AchievementsSettings::AchievementWithType(AchievementType type) {
    const std::vector<AchievementData>& all = Instance().achievements;
    const auto achievement = std::ranges::find(all, type, &AchievementData::type);
    // Points into the settings' own list, so it must not outlive a change to that list.
    return achievement != all.end() ? &*achievement : nullptr;
}

} // namespace quillrun
