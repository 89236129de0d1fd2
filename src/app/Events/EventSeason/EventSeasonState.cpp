/*
 * Builds, renews and checks the saved part of the season: three lists of missions with their start
 * times, and the track of rewards. Hold cuts lists that are too long, and Validate then resets a
 * running season whose lists do not fit the tuning. FillMissionsData and CreateRewardsList fill a
 * new occurrence, and UpdateMissions later replaces single lists as their periods pass.
 * ValidateRewardsList exchanges rewards that the player can no longer receive.
 */
#include "app/Events/EventSeason/EventSeasonState.h"

#include "app/Data/DataManager.h"
#include "app/Events/EventSeason/EventSeasonSettings.h"
#include "app/Events/EventSeason/MissionPool.h"
#include "app/Events/EventTime.h"
#include "app/Events/Indexes.h"
#include "app/Saves/SaveHolds.h"
#include "core/Masks/MasksSettings.h"
#include "helpers/ScriptsExtensions/QvListExtension.h"

namespace quillrun {
namespace {

using enum EventSeasonMissionType;

const EventSeasonSettings& Settings() {
    return EventSeasonSettings::Instance();
}

// A mask must exist in the settings and not be owned yet. Energy and skipits are not given by the
// track, so they fail here too.
bool CanBeGiven(const EventSeasonReward& reward) {
    if (reward.type == RewardType::Mask)
        return MasksSettings::FindMaskData(reward.value) &&
               !DataManager::Instance().IsMaskPurchased(reward.value);
    return reward.type != RewardType::Energy && reward.type != RewardType::Skipits;
}

// An empty list passes if the tuning asks for no missions of this type. A list shorter than the
// tuning's count is accepted, as long as each index finds a visible template.
bool IsWhole(const std::vector<EventSeasonMission>& list, EventSeasonMissionType type) {
    const auto templatesCount = std::ssize(Settings().missions());
    return (!list.empty() || Settings().MissionsCount(type) == 0) &&
           std::ranges::all_of(list, [&](const EventSeasonMission& mission) {
               return IsIndex(mission.index, templatesCount);
           });
}

bool IsWhole(const std::vector<EventSeasonRewardsPair>& track) {
    return std::ssize(track) == Settings().rewardsCount() &&
           std::ranges::all_of(track, [](const EventSeasonRewardsPair& step) {
               return std::ssize(step.rewards) == EventSeasonRewardsPair::Columns;
           });
}

} // namespace

void EventSeasonState::Hold() {
    CutToMost(timestamps, static_cast<int>(std::size(EventSeasonMissionTypes)));
    CutToMost(missionsDay, Settings().MissionsCount(Daily));
    CutToMost(missionsWeek, Settings().MissionsCount(Weekly));
    CutToMost(missionsSeason, Settings().MissionsCount(Season));
    CutToMost(rewards, Settings().rewardsCount());
    for (EventSeasonRewardsPair& step : rewards)
        CutToMost(step.rewards, EventSeasonRewardsPair::Columns);
}

void EventSeasonState::Validate() {
    if (!running())
        return;
    // The size of `timestamps` matters because it is later read with `at`, which throws on a
    // missing entry.
    if (timestamps.size() == std::size(EventSeasonMissionTypes) && IsWhole(missionsDay, Daily) &&
        IsWhole(missionsWeek, Weekly) && IsWhole(missionsSeason, Season) && IsWhole(rewards))
        ValidateRewardsList();
    else
        ResetState();
}

void EventSeasonState::ResetState() {
    // Everything returns to its default except the player's level, which is taken out of the old
    // value as it is replaced.
    playerLevel = std::exchange(*this, {}).playerLevel;
}

std::span<EventSeasonMission> EventSeasonState::MissionsValues(EventSeasonMissionType type) {
    switch (type) {
    case Daily: return missionsDay;
    case Weekly: return missionsWeek;
    case Season: return missionsSeason;
    default: return {};
    }
}

void EventSeasonState::FillMissionsData(int timestamp) {
    // All three entries must exist before RefreshMissions writes to them through `at`.
    timestamps.assign(std::size(EventSeasonMissionTypes), 0);
    // Taken once for the occurrence, so level-scaled targets do not move while the player levels
    // up.
    playerLevel = DataManager::Instance().playerLevel();
    MissionPool shared;
    for (const EventSeasonMissionType type : EventSeasonMissionTypes)
        RefreshMissions(type, timestamp, shared);
}

bool EventSeasonState::UpdateMissions(EventSeasonMissionType type, int period) {
    const int start = timestamps.at(static_cast<int>(type));
    const std::int64_t elapsed = EventTime::Now() - start;
    if (period <= 0 || elapsed < period)
        return false;
    // Made from the present missions, so it has to be built before the refresh overwrites them.
    MissionPool others(MissionsValues(type));
    // Moves the start by whole periods, which keeps the refresh times on their grid however late
    // the call comes. With a start of 1000, a period of 100 and the time at 1250, the new start is
    // 1200, not 1250.
    RefreshMissions(type, Saturated(start + elapsed / period * period), others);
    return true;
}

void EventSeasonState::RefreshMissions(EventSeasonMissionType type, int timestamp, MissionPool& pool) {
    timestamps.at(static_cast<int>(type)) = timestamp;
    if (type == Daily)
        dailyRound = 0;
    (type == Daily    ? missionsDay
     : type == Weekly ? missionsWeek
                      : missionsSeason) = pool.DrawList(type, Settings().MissionsCount(type));
}

void EventSeasonState::CreateRewardsList() {
    // A local list, drawn from as the track is built. Once it is empty, a mask's tuning value
    // becomes a count of chests: a value of 3 gives 3 chests.
    std::vector<int> masks = DataManager::Instance().rewardMasksList();
    rewards.clear();
    for (const EventSeasonSettings::RewardsPair& pair : Settings().rewardsPairs) {
        EventSeasonRewardsPair& step = rewards.emplace_back();
        for (const auto& [type, value] : pair.rewards) {
            if (type != RewardType::Mask)
                step.rewards.push_back({type, value});
            else if (masks.empty())
                step.rewards.push_back({RewardType::Chest, value});
            else
                step.rewards.push_back({type, QvListExtension::ExtractAny(masks)});
        }
    }
    ValidateRewardsList();
}

void EventSeasonState::ValidateRewardsList() {
    // Level 0 stands for one not taken yet.
    if (playerLevel == 0)
        playerLevel = DataManager::Instance().playerLevel();
    // The loops below index the saved track and the tuning by the same step and column, which
    // needs both to have the same shape.
    if (!IsWhole(rewards))
        return;
    for (int step = 0; step < std::ssize(rewards); ++step) {
        for (int column = 0; column < EventSeasonRewardsPair::Columns; ++column) {
            EventSeasonReward& reward = rewards[step].rewards[column];
            // A mask bought elsewhere in the meantime becomes one chest. Claimed rewards stay as
            // they are, since owning the mask is then expected.
            if (!reward.isClaimed() && !CanBeGiven(reward))
                reward = {RewardType::Chest, 1};
            // A saved value of 0 is filled in from the same place in the tuning.
            if (reward.value == 0)
                reward.value = Settings().rewardsPairs[step].rewards[column].value;
        }
    }
}

// Lists the masks still on the track, claimed or not; those already exchanged for chests are
// absent.
std::vector<int> EventSeasonState::masksForSale() const {
    std::vector<int> masks;
    for (const EventSeasonRewardsPair& step : rewards) {
        for (const EventSeasonReward& reward : step.rewards) {
            if (reward.type == RewardType::Mask)
                masks.push_back(reward.value);
        }
    }
    return masks;
}

} // namespace quillrun
