#include "app/Events/EventSeason/EventSeason.h"

#include "app/Events/Indexes.h"
#include "engine/Math/Saturating.h"
#include "engine/Text/Utf8.h"
#include "helpers/FirebaseAnalytics/FirebaseVocabulary.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

/// How far some crowns reach on the track.
struct TrackProgress {
    int lastUnlocked = -1;
    int collected = 0;
    int target = 0;
};

TrackProgress ProgressWith(int crowns) {
    TrackProgress progress;
    for (const EventSeasonSettings::RewardsPair& step : EventSeasonSettings::Instance().rewardsPairs) {
        progress.target = step.crownsToUnlockStep;
        progress.collected = std::min(crowns, progress.target);
        if (crowns < progress.target)
            break;
        crowns -= progress.target;
        ++progress.lastUnlocked;
    }
    return progress;
}

EventSeasonReward* FindReward(EventSeasonState& season, int step, int column) {
    const bool exists = IsIndex(step, std::ssize(season.rewards)) &&
                        IsIndex(column, std::ssize(season.rewards[step].rewards));
    return exists ? &season.rewards[step].rewards[column] : nullptr;
}

/// Such as "coins:500".
std::string Describe(const EventSeasonReward* reward) {
    return reward ? fmt::format("{}:{}", ToLowerCase(ToString(reward->type)), reward->value) : "";
}

} // namespace

int EventSeason::crowns() {
    return Saturated(std::int64_t{state().crownsCount} - state().crownsMinted);
}

int EventSeason::CalculateRewardIndex(int crownsCount) {
    return ProgressWith(crownsCount).lastUnlocked;
}

int EventSeason::CalculateCrownsCollected(int crownsCount) {
    return ProgressWith(crownsCount).collected;
}

int EventSeason::CalculateCrownsTarget(int crownsCount) {
    return ProgressWith(crownsCount).target;
}

void EventSeason::AddCrowns(int value) {
    const int before = activeRewardIndex();
    state().crownsCount = SaturatingAdd(state().crownsCount, value);
    for (const int step : Indexes(activeRewardIndex() + 1, before + 1)) {
        const std::string both =
            Describe(FindReward(state(), step, 0)) + "/" + Describe(FindReward(state(), step, 1));
        Report("level_up", {{FirebaseParameters::bp_reward, both}});
    }
    OnCrownsChanged.Raise();
}

bool EventSeason::hasRewardsToClaim() {
    return std::ranges::any_of(Indexes(activeRewardIndex() + 1),
                               [](int step) { return !RewardClaimed(step, true); });
}

bool EventSeason::RewardClaimed(int rewardIndex, int gradeIndex) {
    const EventSeasonReward* reward = FindReward(state(), rewardIndex, gradeIndex);
    return reward && reward->isClaimed();
}

bool EventSeason::RewardClaimed(int rewardIndex, bool bothColumns) {
    return RewardClaimed(rewardIndex, 0) && (!bothColumns || RewardClaimed(rewardIndex, 1));
}

void EventSeason::ClaimReward(int rewardIndex, int gradeIndex) {
    EventSeasonReward* reward = FindReward(state(), rewardIndex, gradeIndex);
    if (!reward)
        return;
    Report(gradeIndex == 0 ? "bp_reward_default" : "bp_reward_premium",
           {{FirebaseParameters::bp_reward, Describe(reward)}});
    reward->claimed = 1;
}

void EventSeason::UpdateRewardsList() {
    state().ValidateRewardsList();
}

int EventSeason::coinForgeReward() {
    return Saturated(std::int64_t{settings().crownsToCoinsRate} * crowns());
}

void EventSeason::RedeemCoinForgeReward() {
    Report("coin_forge", {{FirebaseParameters::bp_reward, fmt::format("soft_{}", coinForgeReward())}});
    state().crownsMinted = state().crownsCount;
}

} // namespace quillrun
