#include "app/Events/EventRace/EventRace.h"
#include "app/UI/Events/EventRace/ScreenEventRaceController.h"
#include "app/UI/Kit/GameScreen.h"
#include "engine/UI/Label.h"
#include "helpers/Localization/TextLocalizable.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

/// An hour into a flag race, which runs for a day from 23 hours after noon UTC on 26 December 2026.
constexpr double RaceRunning = 1'798'290'000 + 82'800 + 3600;
constexpr int Day = 86'400;
constexpr int Player = 2;

class ScreenEventRaceTest : public ShellTest {
protected:
    ScreenEventRaceTest() : ShellTest(RaceRunning) {}

    void SetUp() override {
        ShellTest::SetUp();
        SavesManager::gameProgress().tutorialComplete = true;
        ASSERT_TRUE(EventRace::inProgress());
    }

    /// Started, with these shown and live flags in lane order; the rivals rest for ten days.
    static void Flags(std::array<int, 5> shown, std::array<int, 5> live) {
        EventRace::StartRace();
        for (std::size_t lane = 0; lane < 5; ++lane) {
            EventPlayerData& racer = race().players[lane];
            racer.score = shown[lane];
            racer.score1 = live[lane];
            racer.period = 10 * Day;
            racer.ts1 = static_cast<int>(RaceRunning) - static_cast<int>(lane);
        }
        race().finished = std::ranges::max(live) >= EventRace::Settings::Instance().flagsTarget;
    }

    void OpenScreen() {
        shell().ChangeGameState(GameState::EventRace, ChangeScreenAnimation::None);
        RunFrames(3);
        ASSERT_EQ(shell().gameState(), GameState::EventRace);
    }
    void WaitUntilIdle() {
        ASSERT_TRUE(RunUntil([] { return shell().touchesEnabled() && !shell().inTransition(); }, 5));
    }

    static EventRaceState& race() { return SavesManager::gameProgress().eventRaceState; }
    static Node& Screen() { return shell().activeScreen()->node(); }
    static ButtonExt& Action() { return *Screen().Find("EventAction")->Get<ButtonExt>(); }
    static std::string TimeHeader() {
        return Screen().Find("TimeLine")->GetInChildren<TextLocalizable>()->localizableKey();
    }
    /// The flags that each lane's bubble shows.
    static std::vector<std::string> Bubbles() {
        std::vector<std::string> flags;
        for (const ScreenEventRacePlayer* lane : Screen().GetAllInChildren<ScreenEventRacePlayer>())
            flags.push_back(lane->node().GetInChildren<TextLocalizable>()->text());
        return flags;
    }
};

/// Flags won meanwhile are shown first as they were, and the racers then climb to them while the screen
/// waits.
TEST_F(ScreenEventRaceTest, FlagsWonMeanwhileAreClimbedTo) {
    Flags({3, 9, 6, 12, 1}, {5, 9, 14, 12, 4});
    OpenScreen();
    const auto laneY = [] {
        return Screen().GetAllInChildren<ScreenEventRacePlayer>()[Player]->node().anchoredPosition().y;
    };
    const float offsets =
        ScreenEventRaceController::PlayerOffsets[1] - ScreenEventRaceController::PlayerOffsets[0];
    const auto yOf = [offsets](int flags) {
        return ScreenEventRaceController::PlayerOffsets[0] +
               ScreenEventRaceController::Fraction(flags) * offsets;
    };
    EXPECT_LT(laneY(), yOf(14));
    EXPECT_EQ(Action().state(), ButtonExtState::Disabled);
    WaitUntilIdle();
    EXPECT_FLOAT_EQ(laneY(), yOf(14));
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"5", "9", "14", "12", "4"}));
    EXPECT_FALSE(EventRace::IsScoreChanged());
    EXPECT_EQ(Action().state(), ButtonExtState::Normal);
    EXPECT_EQ(Action().label()->localizableKey(), "str.play");
}

/// A race won by a rival while the time ran out pays by the flags the lanes show, which are the live ones.
TEST_F(ScreenEventRaceTest, ARaceOverByTimeShowsTheFlagsItPaysBy) {
    Flags({20, 7, 10, 15, 3}, {20, 7, 16, 15, 3});
    race().ts -= Day;
    ASSERT_TRUE(EventRace::timeIsOver());
    const int coins = data().coinsCount();
    OpenScreen();
    WaitUntilIdle();
    EXPECT_EQ(Bubbles()[Player], "16");
    EXPECT_EQ(TimeHeader(), "str.timeIsOver");
    Tap("EventAction");
    ASSERT_TRUE(RunUntil([] { return shell().topPopup() != nullptr; }, 3));
    Settle();
    RunSeconds(1);
    Tap("Claim");
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::MainMenu; }));
    EXPECT_EQ(data().coinsCount(), coins + EventRace::Settings::Instance().coinsValue2);
}

/// Third place pays its coins once, through the reward popup, however often Finish is pressed.
TEST_F(ScreenEventRaceTest, ThirdPlaceIsPaidOnce) {
    Flags({20, 7, 12, 15, 3}, {20, 7, 12, 15, 3});
    const int coins = data().coinsCount();
    OpenScreen();
    WaitUntilIdle();
    EXPECT_EQ(TimeHeader(), "str.finished");
    EXPECT_FALSE(Screen().Find("Close")->active());
    Action().onClick().Raise();
    Action().onClick().Raise();
    ASSERT_TRUE(RunUntil([] { return shell().topPopup() != nullptr; }, 3));
    Settle();
    RunSeconds(1);
    Tap("Claim");
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::MainMenu; }));
    EXPECT_EQ(data().coinsCount(), coins + EventRace::Settings::Instance().coinsValue3);
    EXPECT_TRUE(race().completed);
}

/// Without a winner, the time running out pays nobody, not even the leader.
TEST_F(ScreenEventRaceTest, NoWinnerByTheEndPaysNothing) {
    Flags({4, 6, 9, 2, 8}, {4, 6, 9, 2, 8});
    OpenScreen();
    WaitUntilIdle();
    platform.clock().Advance(Day);
    RunFrames(2);
    EXPECT_EQ(TimeHeader(), "str.timeIsOver");
    EXPECT_EQ(Action().label()->localizableKey(), "str.complete");
    const int coins = data().coinsCount();
    Tap("EventAction");
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::MainMenu; }));
    EXPECT_EQ(data().coinsCount(), coins);
    EXPECT_EQ(shell().topPopup(), nullptr);
}

TEST_F(ScreenEventRaceTest, StartLetsTheRivalsRunAndLeavesForARun) {
    OpenScreen();
    WaitUntilIdle();
    EXPECT_EQ(Action().label()->localizableKey(), "str.btn.start");
    Tap("EventAction");
    EXPECT_TRUE(race().started);
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::Arcade; }));
}

} // namespace
} // namespace quillrun
