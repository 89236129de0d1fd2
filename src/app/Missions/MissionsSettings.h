#pragma once

#include "app/Missions/MissionType.h"
#include "engine/Render/Sprite.h"
#include "helpers/Singleton/QvScriptableSingleton.h"

namespace quillrun {

enum class MissionRewardType { Coins, Booster, BoosterRare };

/// How a step of the reward track is shown.
enum class MissionRewardState { Disabled, Activated, Claimed };

/// One kind of mission.
struct MissionData {
    /// A label for whoever edits the settings.
    std::string name;
    /// It is never drawn.
    bool excludeFromRelease = false;
    MissionType type = MissionType::Undefined;
    /// It is drawn into every day.
    bool everyDay = false;
    /// In its own inks.
    Sprite icon;
    std::string descriptionKey;
    /// A single report must reach the target.
    bool inOneRun = false;
    /// The target on the first day, by which it grows with each day.
    int baseTarget = 0;

    QUILLRUN_FIELDS(name, excludeFromRelease, type, everyDay, icon, descriptionKey, inOneRun, baseTarget)
};

/// One step of the week's reward track.
struct MissionRewardData {
    MissionRewardType type = MissionRewardType::Coins;
    /// In its own inks.
    Sprite sprite;
    /// Coins or packs.
    int value = 0;

    QUILLRUN_FIELDS(type, sprite, value)
};

/// The catalogue of missions and the week's rewards.
struct MissionsSettings : QvScriptableSingleton<MissionsSettings> {
    int dailyMissionsCount = 0;
    /// The claimed missions that open the week's chest.
    int rewardChestTarget = 0;
    std::vector<MissionRewardData> rewardsData;
    std::vector<MissionData> missionsDataList;

    /// The kinds that are not excluded.
    static std::vector<const MissionData*> missionsData();
    /// Null for a kind that the catalogue lacks, whose target is 0.
    static const MissionData* FindMissionData(MissionType type);
    static int MissionTarget(MissionType type, int tier);
    /// The claimed missions that unlock a step of the track.
    static int MissionRewardTarget(int index);

    QUILLRUN_FIELDS(dailyMissionsCount, rewardChestTarget, rewardsData, missionsDataList)
};

} // namespace quillrun
