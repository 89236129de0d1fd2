/*
 * Looks up a reward's icon by a linear search of the settings, where the first entry of a type
 * wins, and returns a copy.
 */
#include "app/Data/RewardsSettings.h"

#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(RewardsSettings);

RewardIcon RewardsSettings::GetRewardIcon(RewardType type) {
    const RewardsSettings& settings = Instance();
    const auto icon = std::ranges::find(settings._rewardIcons, type, &RewardIcon::type);
    return icon != settings._rewardIcons.end() ? *icon : RewardIcon{.color = settings._colorDefault};
}

} // namespace quillrun
