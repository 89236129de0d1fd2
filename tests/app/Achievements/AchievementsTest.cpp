#include "app/Achievements/AchievementsManager.h"
#include "app/Achievements/AchievementsSettings.h"
#include "helpers/GameServices/GameServicesSettings.h"
#include "helpers/Utils/StableHash.h"
#include "platform/Orvane/PlayerRecords.h"
#include "tests/app/ModelTest.h"

namespace quillrun {
namespace {

using enum AchievementType;
using testing::ElementsAre;
using testing::IsEmpty;

class AchievementsTest : public ModelTest {
protected:
    static void Report(AchievementType type, int value) {
        AchievementsManager::Instance().IncrementAchievementProgress(type, value);
    }

    std::vector<std::string> Unlocked() {
        RunFrames(2);
        return platform.gamesService().records().Achievements(*data().orvanePlayerId());
    }
};

TEST_F(AchievementsTest, GradesUnlockExactlyAtTheirTargets) {
    StartPastTutorial();
    for (const int value : {5, 3, 0, -4}) {
        Report(PlayArcade, value);
        Report(CompleteStage, value);
    }
    EXPECT_EQ(progress().AchievementProgress(CompleteStage), 5);
    Report(PlayArcade, 41);
    EXPECT_THAT(Unlocked(), ElementsAre("play_10_arcade_runs"));
    Report(PlayArcade, 1);
    EXPECT_THAT(Unlocked(), ElementsAre("play_10_arcade_runs", "play_50_arcade_runs"));
}

TEST_F(AchievementsTest, AFailedUnlockIsSentAgainAndAConfirmedOneIsRemembered) {
    StartPastTutorial();
    const std::string flag = std::to_string(StableHash(*data().orvanePlayerId() + "_open_5_chests"));
    platform.gamesService().Inject(OrvaneCall::Unlock, OrvaneFault::Fail());
    Report(OpenChests, 5);
    EXPECT_THAT(Unlocked(), IsEmpty());
    EXPECT_FALSE(Preferences::current().HasKey(flag));

    platform.gamesService().Inject(OrvaneCall::Unlock, {});
    Relaunch();
    EXPECT_THAT(Unlocked(), ElementsAre("open_5_chests"));
    EXPECT_EQ(Preferences::current().GetInt(flag), 1);

    Preferences::current().SetInt(std::to_string(StableHash(*data().orvanePlayerId() + "_open_25_chests")),
                                  1);
    Report(OpenChests, 20);
    EXPECT_THAT(Unlocked(), ElementsAre("open_5_chests"));
}

TEST_F(AchievementsTest, EveryShippedGradeHasItsOwnId) {
    std::set<std::string> ids;
    for (int type = 0; type <= static_cast<int>(CompleteFortuneMaze); ++type) {
        const AchievementData* achievement =
            AchievementsSettings::AchievementWithType(static_cast<AchievementType>(type));
        ASSERT_TRUE(achievement && !achievement->grades.empty()) << type;
        for (int grade = 0; grade < std::ssize(achievement->grades); ++grade)
            EXPECT_TRUE(
                ids.insert(GameServicesSettings::AchievementId(achievement->type, grade).value()).second);
    }
}

TEST_F(AchievementsTest, EveryGradeLiesWithinTheGame) {
    StartModel();
    // Winning a stage reports its number, and an upgrade the level as the player sees it, from 1.
    const std::map<AchievementType, int> highest = {
        {CompleteStage, DesignedStoryStages},
        {UpgradeMask, data().masksUpgradeData().maxLevel + 1},
        {UpgradePowerup, data().powerupsUpgradeData().maxLevel + 1}};
    const std::vector<AchievementData>& achievements = AchievementsSettings::Instance().achievements;
    ASSERT_EQ(achievements.size(), 17u);
    for (const AchievementData& achievement : achievements) {
        int previous = 0;
        for (const AchievementGrade& grade : achievement.grades) {
            EXPECT_GT(grade.target, previous) << achievement.name;
            previous = grade.target;
        }
        if (const auto limit = highest.find(achievement.type); limit != highest.end()) {
            EXPECT_LE(previous, limit->second) << achievement.name;
        }
    }
}

} // namespace
} // namespace quillrun
