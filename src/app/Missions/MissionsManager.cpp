/*
 * Takes the game's reports into the saved week and pays out what the player claims. The week lives
 * in the player's progress; the manager itself holds two cached counts, which Recount rebuilds
 * after reports and mission claims. Initialize must run before the counts are read, and
 * UpdateState is what replaces a week that has run out. Claims mark the record first, then raise
 * their signals and pay.
 */
#include "app/Missions/MissionsManager.h"

#include "app/Data/DataAccess.h"
#include "app/Data/DataManager.h"
#include "app/Data/Timers.h"
#include "app/IAppShell.h"
#include "app/Missions/MissionsSettings.h"
#include "helpers/FirebaseAnalytics/FirebasePlacement.h"
#include "helpers/Utils/StableHash.h"

namespace quillrun {

using namespace data_access;

namespace {

constexpr int LastDay = MissionsProgressData::DaysCount - 1;
constexpr auto RewardReason = "missions_reward";

MissionsProgressData& Week() {
    return Progress().missionsProgress;
}

/// Answers whether the mission took the report.
bool Feed(MissionProgressData& mission, MissionType type, int value) {
    // A full mission refuses further reports, so it cannot cause a report's key to be stored.
    if (mission.type != type || mission.completed())
        return false;
    const MissionData* kind = MissionsSettings::FindMissionData(type);
    const int target = mission.target();
    // A one-run mission with target 50 stays at 0 after two reports of 30, and one report of 50
    // completes it.
    if (!kind || (kind->inOneRun && value < target))
        return false;
    mission.value = std::min(SaturatingAdd(mission.value, value), target);
    return true;
}

} // namespace

void MissionsManager::Initialize() {
    UpdateState();
    Recount(dayIndex());
}

void MissionsManager::UpdateState() {
    // The new week must come first, as CountLogin turns away a week that has run out.
    if (completed())
        Week().Regenerate();
    CountLogin();
}

void MissionsManager::WhenFocusChanges(bool focused) {
    // Focus alone draws no week; after the last day this does nothing until UpdateState has run.
    if (focused)
        CountLogin();
}

void MissionsManager::CountLogin() {
    // A week just drawn holds -1, so day 0 counts too. A second call on the same day changes
    // nothing.
    if (completed() || Week().dayIndex >= dayIndex())
        return;
    Week().dayIndex = dayIndex();
    IncrementMissionProgress(MissionType::LoginToTheGame, 1);
}

const MissionsProgressData& MissionsManager::week() const {
    return Week();
}

int MissionsManager::timeLeft() const {
    return SecondsLeft(Week().timestamp, QvTimeManager::OneWeek, Now());
}

int MissionsManager::dayIndex() const {
    // Whole days since the start: two days and five hours give 2. The cap keeps the index at 6
    // once the week has run out.
    return std::min(SecondsSince(Week().timestamp, Now()) / QvTimeManager::OneDay, LastDay);
}

int MissionsManager::unclaimedRewardsCount() const {
    const bool chest = _claimedMissionsCount >= MissionsSettings::Instance().rewardChestTarget;
    int count = chest && !Week().chestOpened ? 1 : 0;
    for (int step = 0; step < std::ssize(Week().rewardsClaimed); ++step) {
        if (!Week().rewardsClaimed[step] &&
            _claimedMissionsCount >= MissionsSettings::MissionRewardTarget(step))
            ++count;
    }
    return count;
}

void MissionsManager::IncrementMissionProgress(MissionType type, int value, int uniqId) {
    if (value <= 0)
        return;
    std::optional<int> key;
    // The type is part of the key, so the same id can count once for each type. A negative id
    // means no key, and such reports may repeat.
    if (uniqId >= 0)
        key = StableHash(fmt::format("{}.{}", ToString(type), uniqId));
    if (key && std::ranges::count(Week().uniqIds, *key) > 0)
        return;

    bool changed = false;
    for (DayMissionsProgressData& day : Week().days) {
        for (MissionProgressData& mission : day.missions)
            changed |= Feed(mission, type, value);
    }
    // The key is stored only when some mission took the report; otherwise the same id may be
    // reported again.
    if (key && changed)
        Week().uniqIds.push_back(*key);

    // Only a rise in the claimable count raises the signal. That count stops at today, so
    // completing a later day's mission raises nothing by itself.
    const int before = _missionsToClaimCount;
    Recount(LastDay);
    if (_missionsToClaimCount > before)
        OnCompletedMissionsChanged.Raise();
}

void MissionsManager::Recount(int lastClaimedDay) {
    int claimed = 0;
    _missionsToClaimCount = 0;
    for (int day = 0; day < std::ssize(Week().days); ++day) {
        const DayMissionsProgressData& record = Week().days[day];
        if (day <= dayIndex())
            _missionsToClaimCount += record.missionsToClaim();
        if (day <= lastClaimedDay)
            claimed +=
                static_cast<int>(std::ranges::count(record.missions, true, &MissionProgressData::claimed));
    }
    // The cap hides no step of the track, as MissionRewardTarget stays within the chest's target.
    _claimedMissionsCount = std::min(claimed, MissionsSettings::Instance().rewardChestTarget);
}

void MissionsManager::ClaimMission(int day, int slot) {
    if (day < 0 || day >= std::ssize(Week().days) || slot < 0 ||
        slot >= std::ssize(Week().days[day].missions))
        return;
    MissionProgressData& mission = Week().days[day].missions[slot];
    // This also turns away a claimed mission, so a second claim pays nothing.
    if (mission.state() != MissionState::Completed)
        return;
    mission.claimed = true;
    const std::int64_t bonus = std::int64_t{mission.tier} * Tuning().missions_reward_increment;
    // With a base of 100 and an increment of 50, a mission of tier 2 pays 200. The sum is made in
    // 64 bits and then saturated.
    DataManager::Instance().ChangeCoinsCountBy(Saturated(Tuning().missions_reward_base_value + bonus),
                                               "reward", "complete_mission", true);
    Recount(LastDay);
    OnMissionClaimed.Raise();
}

bool MissionsManager::ClaimReward(int index) {
    if (index < 0 || index >= std::ssize(Week().rewardsClaimed) || Week().rewardsClaimed[index])
        return false;
    // Throws if the catalogue has fewer steps than the saved flags, before the step is marked as
    // taken.
    const MissionRewardData& step = MissionsSettings::Instance().rewardsData.at(index);
    Week().rewardsClaimed[index] = true;
    OnRewardClaimed.Raise();

    // Coins and packs are credited even with no shell attached; only the popup is left out.
    IAppShell* shell = IAppShell::current();
    if (step.type == MissionRewardType::Coins) {
        if (shell)
            shell->ShowRewardPopup(RewardReason, RewardType::Coins, step.value, false);
        DataManager::Instance().ChangeCoinsCountBy(step.value, "reward", RewardReason, false);
    } else {
        const bool rare = step.type == MissionRewardType::BoosterRare;
        DataManager::Instance().AddBoosterPack(rare ? BoosterPackType::Rare : BoosterPackType::Default,
                                               step.value, "");
        if (shell)
            shell->OpenBoosterPack(RewardReason);
    }
    return true;
}

bool MissionsManager::ClaimChestReward() {
    // Tests and sets the flag in one step, so a repeated call leaves before the signal.
    if (std::exchange(Week().chestOpened, true))
        return false;
    OnRewardClaimed.Raise();
    if (IAppShell* shell = IAppShell::current())
        shell->OpenEpicChest(RewardReason, FirebasePlacement::missions_popup, nullptr);
    return true;
}

RewardType MissionsManager::ConvertRewardType(MissionRewardType type) {
    switch (type) {
    case MissionRewardType::Booster: return RewardType::BoosterDefault;
    case MissionRewardType::BoosterRare: return RewardType::BoosterRare;
    default: return RewardType::Coins;
    }
}

} // namespace quillrun
