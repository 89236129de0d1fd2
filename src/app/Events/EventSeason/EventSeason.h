#pragma once

#include "app/Events/EventManager.h"
#include "app/Events/EventSeason/EventSeasonSettings.h"
#include "app/Events/EventSeason/EventSeasonState.h"
#include "helpers/FirebaseAnalytics/AnalyticsParameters.h"

#include <optional>

namespace quillrun {

/// The season pass: missions pay crowns, crowns unlock a track of rewards, and past the track's end the forge
/// turns them into coins. Completing a season does not begin the next.
class EventSeason final : public EventManager<EventSeason, EventSeasonState, EventSeasonSettings> {
public:
    using Mission = EventSeasonSettings::Mission;
    using MissionId = EventSeasonMissionId;
    using MissionType = EventSeasonMissionType;

    static constexpr std::string_view LogName = "EventSeason";
    static inline const ClassSignal<> OnMissionsUpdated;
    static inline const ClassSignal<> OnCrownsChanged;

    static bool canBeCompleted() { return timeIsOver(); }
    static bool completesSilently() { return crowns() <= 0 && !hasRewardsToClaim(); }
    static bool isHighlighted() { return hasMissionsToClaim() || hasRewardsToClaim() || timeIsOver(); }
    /// Refreshes the lists of missions that are due.
    static void UpdateStatus();

    // Crowns and the track (EventSeason.Rewards.cpp). A step's index is -1 while none is unlocked.

    /// Those that the forge has not paid for.
    static int crowns();
    static int activeRewardIndex() { return CalculateRewardIndex(state().crownsCount); }
    /// As of the last RedeemCrownsValue.
    static int previousRewardIndex() { return CalculateRewardIndex(state().crownsPrevious); }
    /// The progress towards the next step, and its cost. Both are the last step's cost at the track's end.
    static int crownsCollected() { return CalculateCrownsCollected(state().crownsCount); }
    static int crownsTarget() { return CalculateCrownsTarget(state().crownsCount); }
    static int CalculateRewardIndex(int crownsCount);
    static int CalculateCrownsCollected(int crownsCount);
    static int CalculateCrownsTarget(int crownsCount);
    static void AddCrowns(int value);
    static void RedeemCrownsValue() { state().crownsPrevious = state().crownsCount; }

    /// Points into the save, so it is not to be kept.
    static const std::vector<EventSeasonRewardsPair>& rewardsList() { return state().rewards; }
    static bool hasRewardsToClaim();
    /// `gradeIndex` is the column, 0 or 1.
    static bool RewardClaimed(int rewardIndex, int gradeIndex);
    /// The first column, and with the flag the second too.
    static bool RewardClaimed(int rewardIndex, bool bothColumns);
    /// Only marks it; `GrantReward` also grants it.
    static void ClaimReward(int rewardIndex, int gradeIndex);
    /// Claims the reward and gives it to the player; answers what was given, so that it can be shown, or
    /// nothing for a step or column that the track lacks. A type that the track never gives is only marked.
    static std::optional<EventSeasonReward> GrantReward(int rewardIndex, int gradeIndex);
    /// Turns the unclaimed rewards that can no longer be given into chests.
    static void UpdateRewardsList();

    static bool coinForgeAvailable() { return activeRewardIndex() >= std::ssize(rewardsList()) - 1; }
    static int coinForgeReward();
    /// Only marks the crowns as paid for; `GrantCoinForgeReward` also pays the coins.
    static void RedeemCoinForgeReward();
    /// Pays the crowns not yet paid for as coins and marks them paid; answers the coins, 0 when there were
    /// none to pay.
    static int GrantCoinForgeReward();

    // Missions (EventSeason.Missions.cpp). They count until the season is completed.

    static std::vector<Mission> MissionsWithType(MissionType type);
    static std::vector<Mission> dailyMissions() { return MissionsWithType(MissionType::Daily); }
    static std::vector<Mission> weeklyMissions() { return MissionsWithType(MissionType::Weekly); }
    static std::vector<Mission> seasonMissions() { return MissionsWithType(MissionType::Season); }
    static int TimeToRefreshMissions(MissionType type);
    static int timeToRefreshDailyMissions() { return TimeToRefreshMissions(MissionType::Daily); }
    static int timeToRefreshWeeklyMissions() { return TimeToRefreshMissions(MissionType::Weekly); }
    static int timeToRefreshSeasonMissions() { return TimeToRefreshMissions(MissionType::Season); }
    static bool hasMissionsToClaim();
    static bool allDailyMissionsClaimed();
    /// From 1.
    static int dailyMissionsRound() { return state().dailyRound + 1; }

    static void IncrementMissionValue(MissionId id, int value);
    /// Counts 1 for each mission that has not seen `uniqId` yet, and raises nothing.
    static void IncrementUniqueMissionValue(MissionId id, int uniqId);
    /// Answers the crowns paid. The caller makes sure that the mission can be claimed.
    static int ClaimMissionReward(MissionType type, int index, bool doubled);
    static void SkipMission(MissionType type, int index);
    /// New daily missions with higher targets, until the usual refresh.
    static void StartNewDailyRound();

private:
    void SetUpOccurrence() override;
    void CompleteEvent() override;

    static int MissionsPeriod(MissionType type);
    static void Report(std::string_view action, AnalyticsParameters parameters = {});
    static void ReportMission(std::string_view action, MissionType type, int index, int reward);
};

} // namespace quillrun
