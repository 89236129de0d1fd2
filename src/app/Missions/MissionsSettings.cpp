/*
 * Looks up mission kinds in the settings asset and works out the targets. The pointers it returns
 * lead into the asset's own list, so they last only while that list is unchanged.
 */
#include "app/Missions/MissionsSettings.h"

#include "engine/Math/Saturating.h"
#include "engine/Math/Scalar.h"
#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(MissionsSettings);

std::vector<const MissionData*> MissionsSettings::missionsData() {
    std::vector<const MissionData*> kinds;
    for (const MissionData& kind : Instance().missionsDataList) {
        if (!kind.excludeFromRelease)
            kinds.push_back(&kind);
    }
    return kinds;
}

const MissionData* MissionsSettings::FindMissionData(MissionType type) {
    const std::vector<MissionData>& all = Instance().missionsDataList;
    const auto kind = std::ranges::find(all, type, &MissionData::type);
    return kind != all.end() ? &*kind : nullptr;
}

int MissionsSettings::MissionTarget(MissionType type, int tier) {
    const MissionData* kind = FindMissionData(type);
    // A base of 5 gives 5 for tier 0 and 15 for tier 2.
    return kind ? Saturated((std::int64_t{tier} + 1) * kind->baseTarget) : 0;
}

int MissionsSettings::MissionRewardTarget(int index) {
    const auto stepsAndChest = static_cast<float>(Instance().rewardsData.size() + 1);
    // The chest counts as one more step, and fractions round up: 4 steps and a chest at 22 unlock
    // at 5, 9, 14 and 18.
    return CeilToInt(static_cast<float>((index + 1) * Instance().rewardChestTarget) / stepsAndChest);
}

} // namespace quillrun
