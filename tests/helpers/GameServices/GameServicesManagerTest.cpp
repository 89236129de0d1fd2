/*
 * Drives the game services manager against the platform's games service and checks what its
 * callbacks, its state and the stored records say. Each test gets the manager through its Instance
 * and signs in with Initialize when it needs a player. Faults injected into single service calls
 * show that a failure reaches the caller as false.
 */
#include "helpers/GameServices/GameServicesManager.h"

#include "helpers/GameServices/GameServicesSettings.h"
#include "platform/Orvane/PlayerRecords.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

struct GameServicesManagerTest : EngineTest {
    // An empty optional means that the callback never ran. Comparing it with false then fails, so
    // "refused" and "never answered" stay apart.
    std::optional<bool> Score(int value) {
        std::optional<bool> success;
        services.ReportScore("score", value, [&](bool result) { success = result; });
        RunFrames();
        return success;
    }

    std::optional<bool> Achieve(const std::string& id, double percent) {
        std::optional<bool> success;
        services.ReportAchievementProgress(id, percent, [&](bool result) { success = result; });
        RunFrames();
        return success;
    }

    GameServicesManager& services = GameServicesManager::Instance();
    OrvaneService& orvane = platform.gamesService();
};

TEST_F(GameServicesManagerTest, NobodyIsSignedInBeforeTheStartOrWithoutAProfile) {
    int announcements = 0;
    GameServicesManager::OnGameServiceAuthenticated.Subscribe(services, [&] { ++announcements; });
    // The player id can be read before the start, while a score is still refused.
    EXPECT_EQ(services.playerId(), "player-1");
    EXPECT_EQ(Score(5), false);
    EXPECT_FALSE(services.ShowAchievements());

    // The second call must change nothing: the one announcement is counted after both.
    services.Initialize();
    services.Initialize();
    EXPECT_EQ(announcements, 1);
    EXPECT_TRUE(services.ShowAchievements());
    EXPECT_TRUE(platform.alerts().anyOpen());

    // The profile call fails only now, after a good sign-in, so the answer cannot come from what
    // Initialize saw.
    orvane.Inject(OrvaneCall::Profile, OrvaneFault::Fail());
    EXPECT_FALSE(services.isAuthenticated());
}

TEST_F(GameServicesManagerTest, AScoreSucceedsWhenTheServiceKeepsIt) {
    services.Initialize();
    // A score of 0 is not kept even when there is none before it. Then 70 is kept, and 50 is
    // refused because it is below 70.
    EXPECT_EQ(Score(0), false);
    EXPECT_EQ(Score(70), true);
    EXPECT_EQ(Score(50), false);
    orvane.Inject(OrvaneCall::SubmitStat, OrvaneFault::Fail());
    // 90 would beat the kept 70, so the false here comes from the injected fault alone.
    EXPECT_EQ(Score(90), false);
}

TEST_F(GameServicesManagerTest, OnlyACompleteAchievementIsUnlocked) {
    services.Initialize();
    EXPECT_EQ(Achieve("nearly", 99.9), false);
    EXPECT_EQ(Achieve("done", 100), true);
    orvane.Inject(OrvaneCall::Unlock, OrvaneFault::Fail());
    EXPECT_EQ(Achieve("unheard", 100), false);
    // Neither 99.9 percent nor the failed unlock leaves a record behind.
    EXPECT_THAT(orvane.records().Achievements("player-1"), testing::ElementsAre("done"));
}

TEST_F(GameServicesManagerTest, AGradeWithoutAnIdHasNone) {
    GameServicesSettings::Override(
        {.achievements = {{.type = AchievementType::OpenChests, .ids = {{.orvane = "one"}}}}});
    EXPECT_EQ(GameServicesSettings::AchievementId(AchievementType::OpenChests, 0), "one");
    // The second argument is an index into ids: 0 finds "one", 1 lies past the end. The type in
    // the next line has no entry at all.
    EXPECT_FALSE(GameServicesSettings::AchievementId(AchievementType::OpenChests, 1));
    EXPECT_FALSE(GameServicesSettings::AchievementId(AchievementType::PlayArcade, 0));
}

} // namespace
} // namespace quillrun
