#include "app/Events/EventSculls/EventSculls.h"
#include "app/UI/Events/ScreenEventLeague.h"
#include "app/UI/Events/ScreenEventTableCell.h"
#include "app/UI/Kit/RewardIcon.h"
#include "tests/app/UI/ShellTest.h"

#include <gmock/gmock.h>

#include <set>

namespace quillrun {
namespace {

/// 13:00 UTC on 26 December 2026, a day into a skulls league that ends 24 hours later.
constexpr double ScullsRunning = 1'798'290'000;
constexpr int Day = 86'400;
/// The opponents stand this far apart, more than they score in a day.
constexpr int Spacing = 1000;

class ScreenEventScullsTest : public ShellTest {
protected:
    ScreenEventScullsTest() : ShellTest(ScullsRunning) {}

    void SetUp() override {
        ShellTest::SetUp();
        SavesManager::gameProgress().tutorialComplete = true;
        ASSERT_TRUE(EventSculls::inProgress());
        // Opponent k of the table, from 0, has the k-th best score.
        int next = 100 * Spacing;
        for (EventPlayerData& player : SavesManager::gameProgress().eventScullsState.players)
            if (!player.you)
                player.score = player.score1 = std::exchange(next, next - Spacing);
    }

    /// The table shows `shown`, and the player has won `live` in all.
    static void SetPlayerScore(int shown, int live) {
        for (EventPlayerData& player : SavesManager::gameProgress().eventScullsState.players)
            if (player.you) {
                player.score = shown;
                player.score1 = live;
            }
    }

    /// Just ahead of the opponent at that place, from 1.
    static int ScoreForPlace(int place) { return 100 * Spacing - (place - 1) * Spacing + Spacing / 2; }

    void OpenScreen() {
        shell().ChangeGameState(GameState::EventSculls, ChangeScreenAnimation::None);
        RunFrames(2);
        ASSERT_EQ(shell().gameState(), GameState::EventSculls);
    }

    static ScreenEventLeague& Screen() { return *shell().activeScreen()->node().Get<ScreenEventLeague>(); }
    static ButtonExt& Action() { return *Screen().node().Find("EventAction")->Get<ButtonExt>(); }
    static int PlayerRow() {
        const auto& rows = Screen().rows();
        return static_cast<int>(std::ranges::find_if(rows, [](const auto& row) { return row->isPlayer(); }) -
                                rows.begin());
    }
};

TEST_F(ScreenEventScullsTest, NewSkullsClimbToTheirPlaceAndThenTheScreenTakesTouches) {
    SetPlayerScore(0, ScoreForPlace(15));
    OpenScreen();
    EXPECT_EQ(PlayerRow(), 49) << "at first the table shows the old score";
    // On the way up the player's row takes the place of each row it passes, one by one.
    std::set<int> places;
    ASSERT_TRUE(RunUntil(
        [&] {
            places.insert(Screen().rows()[49]->position());
            return !Screen().climbing() && PlayerRow() < 49;
        },
        3));
    EXPECT_GT(places.size(), 10u);
    const int ticks = platform.audio().CountPlayed("ui/overtake");
    EXPECT_GT(ticks, 5) << "overtaking ticks";
    EXPECT_LT(ticks, 34) << "ticks closer than their cooldown make one";
    Settle();
    EXPECT_TRUE(shell().touchesEnabled());
    // A chasing opponent may have come level, and reached it first.
    const int row = PlayerRow();
    EXPECT_THAT(row, testing::AnyOf(14, 15));
    EXPECT_EQ(row, EventSculls::userRank());
    EXPECT_EQ(Screen().rows()[static_cast<std::size_t>(row)]->position(), row + 1);
    EXPECT_EQ(Screen().rows()[static_cast<std::size_t>(row) + 1]->position(), row + 2);
}

/// The occurrence ends while the player's row is on its way up: the table is built again for the finished
/// The screen leaves a frame after it begins to close, for the main menu and for a run alike.
TEST_F(ScreenEventScullsTest, TheScreenLeavesAFrameAfterItBeginsToClose) {
    for (const auto& [button, next] :
         {std::pair{"Close", GameState::MainMenu}, std::pair{"EventAction", GameState::Arcade}}) {
        SCOPED_TRACE(button);
        OpenScreen();
        Settle();
        Screen().node().Find(button)->Get<ButtonExt>()->onClick().Raise();
        EXPECT_FALSE(shell().inTransition());
        EXPECT_EQ(shell().gameState(), GameState::EventSculls);
        RunFrames(1);
        EXPECT_TRUE(shell().inTransition() || shell().gameState() != GameState::EventSculls);
        ASSERT_TRUE(RunUntil([next] { return shell().gameState() == next && !shell().inTransition(); }, 5));
        shell().ChangeGameState(GameState::MainMenu, ChangeScreenAnimation::None);
        Settle();
    }
}

/// league under the climb, which gives back the touches and the layout that it held.
TEST_F(ScreenEventScullsTest, TheTimeRunningOutDuringTheClimbLeavesAFinishedTableThatTakesTouches) {
    SetPlayerScore(0, ScoreForPlace(15));
    platform.clock().Advance(EventSculls::timeLeft() - 60);
    OpenScreen();
    ASSERT_TRUE(RunUntil([] { return Screen().climbing(); }, 2));
    ASSERT_FALSE(Screen().eventFinished());
    platform.clock().Advance(60);
    ASSERT_TRUE(RunUntil([] { return Screen().eventFinished(); }, 1));
    Settle();
    EXPECT_FALSE(Screen().climbing());
    EXPECT_TRUE(shell().touchesEnabled());
    EXPECT_EQ(PlayerRow(), EventSculls::userRank());
    EXPECT_EQ(Action().label()->localizableKey(), "str.complete");
    EXPECT_EQ(Action().state(), ButtonExtState::Normal);
}

/// The time runs out with the new skulls not yet shown, and Finish is pressed before the climb.
TEST_F(ScreenEventScullsTest, FinishPaysThePlaceOfEverySkullOnce) {
    SetPlayerScore(0, ScoreForPlace(15));
    platform.clock().Advance(Day);
    OpenScreen();
    ASSERT_TRUE(Screen().eventFinished());
    EXPECT_FALSE(Screen().node().Find("Close")->active());
    EXPECT_EQ(Action().label()->localizableKey(), "str.complete");

    // Places 15 and 16 win the same.
    const int coins = SavesManager::gameProgress().coinsCount;
    const Reward prize = EventSculls::PrizeForPlace(15);
    ASSERT_EQ(prize.type, RewardType::Coins);
    ASSERT_EQ(EventSculls::PrizeForPlace(16).value, prize.value);
    Action().onClick().Raise();
    Action().onClick().Raise();
    ASSERT_TRUE(RunUntil([] { return shell().topPopup() != nullptr; }, 3));
    Settle();
    // The reward takes a moment to count up before it can be claimed.
    RunSeconds(1);
    Tap("Claim");
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::MainMenu; }));
    EXPECT_EQ(SavesManager::gameProgress().coinsCount, coins + prize.value);
}

TEST_F(ScreenEventScullsTest, AFinishWithoutAPrizeClosesAtOnce) {
    SetPlayerScore(3, 3);
    platform.clock().Advance(Day);
    OpenScreen();
    Settle();
    Press(Key::Escape);
    RunSeconds(0.5f);
    EXPECT_EQ(shell().gameState(), GameState::EventSculls) << "the back button waits for Finish";
    Action().onClick().Raise();
    EXPECT_TRUE(SavesManager::gameProgress().eventScullsState.completed);
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::MainMenu; }));
}

/// A player far down the table sees on the podium what each of the top three wins, as the table shows it.
/// A rival goes by its name in capitals; the player is "you".
TEST_F(ScreenEventScullsTest, RivalsAreNamedInCapitals) {
    for (EventPlayerData& player : SavesManager::gameProgress().eventScullsState.players)
        if (!player.you)
            player.name = "Özge";
    OpenScreen();
    Settle();
    for (const auto& row : Screen().rows()) {
        std::vector<std::string> texts;
        for (const TextLocalizable* text : row->node().GetAllInChildren<TextLocalizable>())
            texts.push_back(row->isPlayer() ? text->localizableKey() : text->text());
        EXPECT_THAT(texts, testing::Contains(row->isPlayer() ? "str.you" : "ÖZGE"));
    }
}

/// The footer holds Play alone: the skulls of the last run show only as the player's row climbs.
TEST_F(ScreenEventScullsTest, TheFooterHoldsPlayAlone) {
    SetPlayerScore(ScoreForPlace(40), ScoreForPlace(20));
    OpenScreen();
    Settle();
    const Node* collected = Screen().node().Find("Collected");
    ASSERT_TRUE(collected);
    EXPECT_FALSE(collected->active());
    EXPECT_TRUE(Action().node().active());
}

TEST_F(ScreenEventScullsTest, ThePodiumShowsThePrizeOfEachPlace) {
    SetPlayerScore(ScoreForPlace(38), ScoreForPlace(38));
    OpenScreen();
    Settle();
    ASSERT_EQ(PlayerRow(), 37);
    for (int place = 1; place <= 3; ++place) {
        SCOPED_TRACE(place);
        const RewardIcon& podium = Screen().podiumReward(place);
        const RewardIcon& row =
            *Screen().rows()[static_cast<std::size_t>(place - 1)]->node().Find("Reward")->Get<RewardIcon>();
        ASSERT_TRUE(podium.node().active());
        EXPECT_EQ(podium.icon().sprite(), row.icon().sprite());
        EXPECT_EQ(podium.icon().color(), row.icon().color());
        EXPECT_EQ(podium.amount().node().activeSelf(), row.amount().node().activeSelf());
        EXPECT_EQ(podium.amount().text(), row.amount().text());
    }
    EXPECT_NE(Screen().podiumReward(1).icon().sprite(), Screen().podiumReward(2).icon().sprite())
        << "the first place wins more";
}

} // namespace
} // namespace quillrun
