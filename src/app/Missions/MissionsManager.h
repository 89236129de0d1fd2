#pragma once

#include "app/Data/RewardType.h"
#include "app/Missions/MissionsProgressData.h"
#include "helpers/Singleton/QvSingleton.h"

namespace quillrun {

enum class MissionRewardType;

/// Counts what the game reports towards the week's missions, and pays for them. Nothing here saves.
class MissionsManager final : public QvSingleton<MissionsManager> {
public:
    static constexpr int NoUniqId = -1;

    /// There are more missions to claim.
    static inline const ClassSignal<> OnCompletedMissionsChanged;
    static inline const ClassSignal<> OnMissionClaimed;
    /// A step of the track, or the chest.
    static inline const ClassSignal<> OnRewardClaimed;

    void Initialize();
    /// Draws a new week when the last has run out, and counts the day's login.
    void UpdateState();

    /// The saved week. Keep a mission's day and slot, never a reference.
    const MissionsProgressData& week() const;
    /// The week has run out.
    bool completed() const { return timeLeft() == 0; }
    int timeLeft() const;
    /// Today's place in the week, from 0 to 6.
    int dayIndex() const;

    /// Never above the chest's target.
    int claimedMissionsCount() const { return _claimedMissionsCount; }
    /// On the days up to today.
    int missionsToClaimCount() const { return _missionsToClaimCount; }
    /// The steps of the track, and the chest, that are unlocked and not yet taken.
    int unclaimedRewardsCount() const;

    /// Feeds the missions of every day, later ones included. A report with an id counts once a week.
    void IncrementMissionProgress(MissionType type, int value, int uniqId = NoUniqId);
    /// Pays for `week().days[day].missions[slot]`, if it is completed and not yet claimed.
    void ClaimMission(int day, int slot);
    /// Both pay and open the reward's popup; false when it is taken already. The caller checks that it is
    /// unlocked.
    bool ClaimReward(int index);
    bool ClaimChestReward();

    static RewardType ConvertRewardType(MissionRewardType type);

private:
    void WhenFocusChanges(bool focused) override;
    void CountLogin();
    /// Claims count up to `lastClaimedDay`; what can be claimed, up to today.
    void Recount(int lastClaimedDay);

    int _claimedMissionsCount = 0;
    int _missionsToClaimCount = 0;
};

} // namespace quillrun
