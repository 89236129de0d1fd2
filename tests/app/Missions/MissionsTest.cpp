/*
 * Exercises the weekly missions from the drawing of a week to its last reward. Each test starts
 * the model past the tutorial, then reports progress through the manager or writes straight into
 * the saved week, and reads the outcome back from that same save data. Tests that need known kinds
 * install a small catalogue before the start, because the first week is drawn from it. Day and
 * week boundaries are reached by setting the platform clock.
 */
#include "app/Missions/MissionsManager.h"
#include "app/Missions/MissionsSettings.h"
#include "core/Masks/MasksSettings.h"
#include "helpers/Localization/LocalizationManager.h"
#include "tests/app/ModelTest.h"

namespace quillrun {
namespace {

using enum MissionType;
using testing::ElementsAre;

class MissionsTest : public ModelTest {
protected:
    // Midnight UTC, when the week under test begins. Days are indexed from it: Sunday is 0 and
    // Wednesday is 3.
    static constexpr int Sunday = 1'749'340'800;
    /// The tests begin on a Wednesday.
    static constexpr int Today = 3;

    static MissionsManager& missions() { return MissionsManager::Instance(); }
    static MissionsProgressData& week() { return progress().missionsProgress; }

    // Edits a copy of the settings, so all but the list of kinds stays as it was. Call it before
    // the start, or validate the week afterwards, for the missions to follow the new list.
    static void UseCatalogue(std::vector<MissionData> kinds) {
        MissionsSettings settings = MissionsSettings::Instance();
        settings.missionsDataList = std::move(kinds);
        MissionsSettings::Override(settings);
    }
};

TEST_F(MissionsTest, EveryDayHasTheLoginAndThreeOtherPlayableKinds) {
    StartPastTutorial();
    std::set<MissionType> drawn;
    // Fifty weeks of seven days with three free places make 1,050 picks, so the exact count of
    // kinds below hardly depends on luck.
    for (int draw = 0; draw < 50; ++draw) {
        week().Regenerate();
        ASSERT_EQ(week().days.size(), 7u);
        for (const DayMissionsProgressData& day : week().days) {
            std::set<MissionType> kinds;
            for (const MissionProgressData& mission : day.missions)
                kinds.insert(mission.type);
            ASSERT_EQ(kinds.size(), 4u);
            ASSERT_EQ(day.missions[0].type, LoginToTheGame);
            ASSERT_EQ(day.missions[0].target(), day.dayIndex + 1);
            drawn.merge(kinds);
        }
    }
    EXPECT_EQ(drawn.size(), 32u);
    EXPECT_THAT(drawn,
                testing::Each(testing::Not(testing::AnyOf(CollectDotsArcadeOneRun, CollectCoinsArcadeOneRun,
                                                          PassHiddenSpikes, WatchRewardedVideo))));
    for (const MissionData& kind : MissionsSettings::Instance().missionsDataList) {
        EXPECT_EQ(ToString(kind.type), kind.name);
        EXPECT_TRUE(kind.icon && LocalizationManager::Instance().HasKey(kind.descriptionKey)) << kind.name;
    }
}

TEST_F(MissionsTest, EveryKindCanReachItsLastDaysTargetInAWeek) {
    StartPastTutorial();
    const MissionsSettings& settings = MissionsSettings::Instance();
    std::set<MissionType> kinds;
    for (const MissionData& kind : settings.missionsDataList)
        kinds.insert(kind.type);
    EXPECT_EQ(kinds.size(), 36u);
    EXPECT_FALSE(kinds.contains(Undefined));

    // Each of these counts a stage, a mask or a day once a week.
    const std::map<MissionType, int> countedOnce = {{CompleteStages, DesignedStoryStages},
                                                    {CompleteStagesAllDots, DesignedStoryStages},
                                                    {CompleteStagesNoRevive, DesignedStoryStages},
                                                    {UseDifferentMasks, MasksSettings::masksCount()},
                                                    {LoginToTheGame, MissionsProgressData::DaysCount}};
    for (const MissionData* kind : MissionsSettings::missionsData()) {
        EXPECT_GT(kind->baseTarget, 0) << kind->name;
        if (const auto limit = countedOnce.find(kind->type); limit != countedOnce.end()) {
            // The last day has index 6. For the login its target is 7, exactly the days in a week,
            // so a larger base target could not be met.
            EXPECT_LE(MissionsSettings::MissionTarget(kind->type, MissionsProgressData::DaysCount - 1),
                      limit->second)
                << kind->name;
        }
    }
    EXPECT_EQ(settings.dailyMissionsCount, 4);
    EXPECT_EQ(settings.rewardChestTarget, 20);
    EXPECT_EQ(settings.rewardsData.size(), 4u);
    EXPECT_THAT(settings.rewardsData,
                testing::Each(testing::Field(&MissionRewardData::value, testing::Gt(0))));
}

TEST_F(MissionsTest, AReportFeedsLaterDaysButOnlyThoseUpToTodayCanBeClaimed) {
    UseCatalogue({{.type = CollectDots, .baseTarget = 10}});
    StartPastTutorial();
    // Keep this a reference: Count returns the live counter, and a copy would stay at zero.
    const int& changes = Count(MissionsManager::OnCompletedMissionsChanged);
    missions().IncrementMissionProgress(CollectDots, 9);
    missions().IncrementMissionProgress(CollectDots, -5);
    missions().ClaimMission(0, 0);
    EXPECT_EQ(changes + data().coinsCount(), 0);
    // The total becomes 9 + 56 = 65, as the -5 is ignored. Targets grow by 10 a day, so day 5
    // stops at its 60 while day 6 holds 65 of 70. Several days are completed, yet the signal is
    // raised once.
    missions().IncrementMissionProgress(CollectDots, 56);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(missions().missionsToClaimCount(), Today + 1);
    EXPECT_EQ(week().days[5].missions[0].value, 60);
    EXPECT_EQ(week().days[6].missions[0].value, 65);

    missions().ClaimMission(0, 0);
    missions().ClaimMission(0, 0);
    missions().ClaimMission(7, 0);
    EXPECT_EQ(data().coinsCount(), 50);
    EXPECT_EQ(missions().claimedMissionsCount(), 1);
    EXPECT_EQ(missions().missionsToClaimCount(), Today);
}

TEST_F(MissionsTest, IdsCountOnceAWeekAndOneRunMeansOneReport) {
    UseCatalogue({{.type = CompleteStages, .everyDay = true, .baseTarget = 5},
                  {.type = CollectDotsArcadeOneRun, .inOneRun = true, .baseTarget = 500}});
    StartPastTutorial();
    for (const int stage : {12, 12})
        missions().IncrementMissionProgress(CompleteStages, 1, stage);
    // No mission of this kind is in the week, so its id is not remembered. The single entry below
    // comes from stage 12, reported twice and counted once.
    missions().IncrementMissionProgress(UseDifferentMasks, 1, 4);
    EXPECT_EQ(week().days[0].missions[0].value, 1);
    EXPECT_THAT(week().uniqIds, ElementsAre(-1145862961));

    // Reports are not added up to 1,149. The second alone meets day 0's target and is cut to 500,
    // but it falls short of day 1's, which stays at 0 instead of keeping a part.
    for (const int dots : {499, 650})
        missions().IncrementMissionProgress(CollectDotsArcadeOneRun, dots);
    EXPECT_EQ(week().days[0].missions[1].value, 500);
    EXPECT_EQ(week().days[1].missions[1].value, 0);
}

TEST_F(MissionsTest, TheLoginCountsOnceADayAndAWeekEndsOnTheSecond) {
    StartPastTutorial();
    const auto comeBackAt = [this](int time) {
        engine->SetFocus(false);
        platform.clock().setUtcNow(time);
        engine->SetFocus(true);
        return week().days[6].missions[0].value;
    };
    EXPECT_EQ(comeBackAt(now() + 60), 1);
    EXPECT_EQ(comeBackAt(Sunday + QvTimeManager::OneWeek - 1), 2);
    EXPECT_EQ(missions().timeLeft(), 1);
    // The week is over but UpdateState has not replaced it yet, so this login is not added to the
    // finished week.
    EXPECT_EQ(comeBackAt(Sunday + QvTimeManager::OneWeek), 2);
    EXPECT_TRUE(missions().completed());
    missions().UpdateState();
    EXPECT_EQ(week().timestamp, Sunday + QvTimeManager::OneWeek);
    EXPECT_EQ(missions().missionsToClaimCount(), 1);
}

TEST_F(MissionsTest, SaturdayEveningInTheWestKeepsItsWeek) {
    platform.clock().setUtcOffset(-8 * QvTimeManager::OneHour);
    // This is 01:00 on Sunday in UTC but 17:00 on Saturday at the offset above, so the local week
    // has seven hours left.
    platform.clock().setUtcNow(Sunday + QvTimeManager::OneHour);
    StartPastTutorial();
    missions().ClaimMission(0, 0);
    missions().UpdateState();
    EXPECT_FALSE(missions().completed());
    EXPECT_TRUE(week().days[0].missions[0].claimed);
}

TEST_F(MissionsTest, TheTrackAndTheChestPayOnce) {
    StartPastTutorial();
    int claimed = 0;
    for (DayMissionsProgressData& day : week().days) {
        for (MissionProgressData& mission : day.missions) {
            mission.claimed = true;
            missions().IncrementMissionProgress(OpenChests, 1);
            // Every four claimed missions open one reward: 7 give one, 8 give two. The ceiling of
            // 5 is the four track rewards plus the chest at 20.
            EXPECT_EQ(missions().unclaimedRewardsCount(), std::min(++claimed / 4, 5));
        }
    }
    EXPECT_EQ(missions().claimedMissionsCount(), 20);
    EXPECT_TRUE(missions().ClaimReward(0) && missions().ClaimReward(3) && missions().ClaimChestReward());
    EXPECT_FALSE(missions().ClaimReward(0) || missions().ClaimReward(-1) || missions().ClaimReward(4) ||
                 missions().ClaimChestReward());
    EXPECT_THAT(shell.TakeCalls(), ElementsAre("reward missions_reward Coins 200", "pack missions_reward",
                                               "epic chest missions_reward missions_popup"));
    EXPECT_EQ(progress().coinsBuffer, 200);
    EXPECT_THAT(progress().boosterPacks, ElementsAre(BoosterPackType::Rare));
    EXPECT_EQ(missions().unclaimedRewardsCount(), 2);
}

TEST_F(MissionsTest, ALoadedWeekLosesOnlyWhatCannotBePlayed) {
    UseCatalogue({{.type = KillBats, .baseTarget = 5},
                  {.type = UseRevive, .baseTarget = 1},
                  {.type = WatchRewardedVideo, .baseTarget = 1}});
    StartPastTutorial();
    week().rewardsClaimed = {true};
    week().days[1].missions = {{KillBats, 2, 1}, {WatchRewardedVideo, 0, 1}};
    // Neither KillSnakes nor the value 99 is in the catalogue, so only KillBats stays, with its
    // progress of 2. UseRevive fills the gap from zero, and the day ends with two missions because
    // only two kinds are playable.
    week().days[2].missions = {{KillSnakes}, {KillBats, 2, 2}, {static_cast<MissionType>(99)}};
    week().Validate();
    for (const int day : {1, 2})
        EXPECT_THAT(week().days[day].missions,
                    testing::UnorderedElementsAre(testing::FieldsAre(KillBats, 2, day, false),
                                                  testing::FieldsAre(UseRevive, 0, day, false)));
    EXPECT_THAT(week().rewardsClaimed, ElementsAre(false, false, false, false));

    // With nothing to draw from, Validate still restores the missing seventh day, but empty.
    UseCatalogue({});
    week().days.pop_back();
    week().Validate();
    EXPECT_THAT(week().days.at(6).missions, testing::IsEmpty());
}

} // namespace
} // namespace quillrun
