/*
 * Turns crowns into steps of the reward track, hands out the rewards, and changes crowns into
 * coins at the forge. `crownsCount` is the running total that the track is measured by, and the
 * forge does not lower it; it raises `crownsMinted` instead, so unlocked steps stay unlocked. The
 * unlocked step is not stored but worked out from the total by ProgressWith. Rewards are read and
 * marked in the saved track, while the costs of the steps come from the settings.
 */
#include "app/Events/EventSeason/EventSeason.h"

#include "app/Data/BoosterPackType.h"
#include "app/Data/DataManager.h"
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

// Pays for the steps in order until the crowns run out. With costs of 10, 20 and 30, 35 crowns
// unlock indexes 0 and 1 and leave 5 of 30 towards the next. With 60 or more the loop runs to its
// end, giving index 2 and 30 of 30. An empty track gives -1, 0 and 0.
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

// Null for a step or column that the saved track lacks. The pointer leads into the save, so
// rebuilding the track makes it invalid.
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
    // Subtracted in 64 bits and then clamped, so extreme saved values cannot overflow.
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
    // Read before the total changes, since the index is worked out from it. One payment can unlock
    // several steps: going from index 1 to 3 reports 2 and 3, each with both of its rewards.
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
    // A missing reward counts as not claimed.
    return reward && reward->isClaimed();
}

// The type of the second argument picks the overload: `true` asks about both columns, while 1 asks
// about the second column alone.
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

std::optional<EventSeasonReward> EventSeason::GrantReward(int rewardIndex, int gradeIndex) {
    const EventSeasonReward* found = FindReward(state(), rewardIndex, gradeIndex);
    if (!found)
        return std::nullopt;
    // Copied: the claim writes into the save that the track lives in.
    const EventSeasonReward reward = *found;
    // Marked before it is given: once the player owns the mask, ValidateRewardsList would turn a
    // still unclaimed reward for it into a chest.
    ClaimReward(rewardIndex, gradeIndex);
    DataManager& data = DataManager::Instance();
    const auto booster = [&](BoosterPackType type) {
        data.AddBoosterPack(type, reward.value, "event_reward");
    };
    switch (reward.type) {
    case RewardType::Coins:
        data.ChangeCoinsCountBy(reward.value, "reward", "ev_season.progress", false);
        break;
    case RewardType::Shield: data.ChangeShieldsCountBy(reward.value, "ev_season_reward", true); break;
    case RewardType::Mask: data.PurchaseMask(reward.value, "ev_season_reward"); break;
    case RewardType::Chest:
        data.IncrementChestsCount(reward.value, "ev_season_screen", "ev_season_reward");
        break;
    case RewardType::BoosterDefault: booster(BoosterPackType::Default); break;
    case RewardType::BoosterRare: booster(BoosterPackType::Rare); break;
    case RewardType::BoosterEpic: booster(BoosterPackType::Epic); break;
    case RewardType::BoosterLegendary: booster(BoosterPackType::Legendary); break;
    default: break;
    }
    return reward;
}

void EventSeason::UpdateRewardsList() {
    state().ValidateRewardsList();
}

int EventSeason::coinForgeReward() {
    // With 120 crowns in total, 100 already minted and a rate of 5, this is 100 coins.
    return Saturated(std::int64_t{settings().crownsToCoinsRate} * crowns());
}

void EventSeason::RedeemCoinForgeReward() {
    // Reported first, because marking the crowns as minted brings coinForgeReward down to 0.
    // GrantCoinForgeReward keeps the amount in a local for the same reason.
    Report("coin_forge", {{FirebaseParameters::bp_reward, fmt::format("soft_{}", coinForgeReward())}});
    state().crownsMinted = state().crownsCount;
}

int EventSeason::GrantCoinForgeReward() {
    const int coins = coinForgeReward();
    if (coins <= 0)
        return 0;
    DataManager::Instance().ChangeCoinsCountBy(coins, "reward", "ev_season.forge", false);
    RedeemCoinForgeReward();
    return coins;
}

} // namespace quillrun
