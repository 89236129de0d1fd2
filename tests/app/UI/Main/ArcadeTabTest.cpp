#include "app/UI/Kit/ProgressBar.h"
#include "app/UI/Rewards/OpenBoosterPackController.h"
#include "helpers/Localization/LocalizationManager.h"
#include "tests/app/UI/Main/MainScreenTest.h"

namespace quillrun {
namespace {

using ArcadeTabTest = MainScreenTest;

/// The run's dots fill the bar to the brim: the pack it wins opens, touches wait while the bar empties for
/// the next pack, and the bar is left at the start of that one.
TEST_F(ArcadeTabTest, DotsThatFillTheBarExactlyWinAPackAndTheBarStartsOverBeforeTouchesReturn) {
    data().setArcadeDots(1000);
    data().dotsCollectedArcade = 100;
    Arrive(ScreenMainController::Arcade);
    ProgressBar& bar = *Ref(shell().subScreen()->GetInChildren<ProgressBar>());
    EXPECT_GE(bar.fillAmount(), 0.9f);

    ASSERT_TRUE(PopupOpens<OpenBoosterPackController>());
    EXPECT_EQ(data().arcadeDots(), 0);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 1);
    PlayPopupOut();
    RunFrames(1);
    EXPECT_FALSE(shell().touchesEnabled()) << "the bar's routine still runs";
    ASSERT_TRUE(RunUntil([] { return shell().touchesEnabled(); }, 2));
    EXPECT_EQ(data().dotsCollectedArcade, 0);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0);
    EXPECT_EQ(bar.back().text(), bar.front().text());
    EXPECT_EQ(bar.back().text(), LocalizationManager::Instance().GetTextValue(
                                     bar.back().localizableKey(), {0, data().arcadeDotsToBooster()}));
}

/// Dots held before the run that already pay for a pack are handed out as the tab is built, and the run's own
/// dots then fill the bar from what is left, one pack a pass.
TEST_F(ArcadeTabTest, DotsHeldBeforeTheRunPayAtOnceAndTheRunsOwnFillTheBarOnePackAPass) {
    data().setArcadeDots(2150);
    data().dotsCollectedArcade = 250;
    Arrive(ScreenMainController::Arcade);
    ProgressBar& bar = *Ref(shell().subScreen()->GetInChildren<ProgressBar>());
    EXPECT_EQ(data().arcadeDots(), 1150);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.9f);

    PlayPopupOut();
    ASSERT_TRUE(PopupOpens<OpenBoosterPackController>()) << "the pack of the dots held, then the run's";
    EXPECT_EQ(data().arcadeDots(), 150);
    PlayPopupOut();
    RunFrames(1);
    ASSERT_TRUE(RunUntil([] { return shell().touchesEnabled(); }, 3));
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.15f);
    EXPECT_EQ(data().dotsCollectedArcade, 0);
}

/// The records lead to the games service's leaderboards, which it cannot show: the player is told so.
TEST_F(ArcadeTabTest, TheLeaderboardsButtonSaysWhyNothingOpens) {
    Arrive(ScreenMainController::Arcade);
    ASSERT_TRUE(RunUntil([] { return shell().touchesEnabled(); }, 2));
    for (const auto& [online, message] :
         {std::pair{true, "Something went wrong"}, {false, "No internet connection"}}) {
        platform.system().setNetworkReachable(online);
        RunSeconds(1);
        Tap("Leaderboards");
        RunFrames(2);
        ASSERT_FALSE(platform.alerts().shown().empty());
        EXPECT_EQ(platform.alerts().shown().back().message, message);
        EXPECT_EQ(shell().gameState(), GameState::MainMenu);
    }
}

} // namespace
} // namespace quillrun
