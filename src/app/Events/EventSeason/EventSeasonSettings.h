#pragma once

#include "app/Data/Reward.h"
#include "app/Events/EventInfo.h"
#include "app/Events/EventSeason/EventSeasonMissionId.h"
#include "app/Events/EventSeason/EventSeasonMissionType.h"
#include "engine/Render/Sprite.h"
#include "helpers/Singleton/QvScriptableSingleton.h"

#include <array>
#include <vector>

namespace quillrun {

/// The tuning of the season pass: its missions, what they pay, and the track of rewards.
struct EventSeasonSettings : QvScriptableSingleton<EventSeasonSettings> {
    using MissionId = EventSeasonMissionId;
    using RewardInfo = Reward;

    /// The template of a mission. EventSeason hands out copies with the player's progress filled in.
    struct Mission {
        MissionId id = MissionId::CompleteStages;
        bool hidden = false;
        Sprite sprite;
        int firstTarget = 0;
        /// Added to the target by each extra daily round.
        int step = 0;
        bool dailyOnly = false;

        int value = 0;
        int target = 0;
        bool claimed = false;

        /// The text says what to do, and leaves the target to the progress bar.
        std::string descriptionKey() const { return "str.season.mission." + ToString(id); }
        bool canBeClaimed() const { return value >= target && !claimed; }
        int CalculateTarget(EventSeasonMissionType type, int dailyRound, int playerLevel) const;

        QUILLRUN_FIELDS(id, hidden, sprite, firstTarget, step, dailyOnly)
    };

    /// One step of the track.
    struct RewardsPair {
        /// Beyond the step before.
        int crownsToUnlockStep = 0;
        /// A mask's value is the number of chests that replace it when no mask is left to win.
        std::array<RewardInfo, 2> rewards;

        QUILLRUN_FIELDS(crownsToUnlockStep, rewards)
    };

    /// Used when the tuning has no calendar.
    EventInfo eventInfo;
    int dailyMissionsCount = 0;
    int dailyMissionsReward = 0;
    int weeklyMissionsCount = 0;
    int weeklyMissionsReward = 0;
    int weeklyMissionMultiplier = 0;
    int seasonMissionsCount = 0;
    int seasonMissionsReward = 0;
    int seasonMissionMultiplier = 0;
    /// Coins that the forge pays for a crown.
    int crownsToCoinsRate = 0;
    std::vector<Mission> allMissions;
    std::vector<RewardsPair> rewardsPairs;

    /// Those that are not hidden. Saved missions are places in this list.
    std::vector<Mission> missions() const;
    int MissionsCount(EventSeasonMissionType type) const;
    /// In crowns.
    int MissionReward(EventSeasonMissionType type) const;
    int rewardsCount() const { return static_cast<int>(rewardsPairs.size()); }

    QUILLRUN_FIELDS(eventInfo, dailyMissionsCount, dailyMissionsReward, weeklyMissionsCount,
                    weeklyMissionsReward, weeklyMissionMultiplier, seasonMissionsCount, seasonMissionsReward,
                    seasonMissionMultiplier, crownsToCoinsRate, JsonKey("missions", allMissions),
                    rewardsPairs)
};

} // namespace quillrun
