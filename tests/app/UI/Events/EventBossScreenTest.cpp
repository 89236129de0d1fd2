/*
 * Plays the boss clash's screen and its announcement popup against a clock that the tests set and
 * move by hand. EventBossScreenTest starts an hour into a clash, and PopupEventBossTest starts in
 * the pause between two. A test first writes the damage, spent lives or time it needs into the
 * save, then opens the screen, and reads the outcome from the nodes shown, the save and the
 * shell's game state. Moving the clock while a screen or popup is open shows how it follows the
 * event.
 */
#include "app/Events/EventBoss/EventBoss.h"
#include "app/UI/Kit/GameScreen.h"
#include "helpers/Localization/TextLocalizable.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

/// Noon UTC on 26 December 2026, an hour into a boss clash that began at BossStart and lasts two days.
constexpr double BossRunning = 1'798'290'000;
constexpr int BossStart = 1'798'286'400;
constexpr int Day = 86'400;
// From one start to the next: two days of clash, then two of pause.
constexpr int BossPeriod = 4 * Day;

class EventBossScreenTest : public ShellTest {
protected:
    EventBossScreenTest() : ShellTest(BossRunning) {}

    void SetUp() override {
        ShellTest::SetUp();
        SavesManager::gameProgress().tutorialComplete = true;
        ASSERT_TRUE(EventBoss::inProgress());
    }

    void OpenScreen() {
        shell().ChangeGameState(GameState::EventBoss, ChangeScreenAnimation::None);
        Settle();
        ASSERT_EQ(shell().gameState(), GameState::EventBoss);
    }

    static EventBossState& boss() { return SavesManager::gameProgress().eventBossState; }
    static Node& Screen() { return shell().activeScreen()->node(); }
    static ButtonExt& Button(std::string_view name) { return *Screen().Find(name)->Get<ButtonExt>(); }
    static ButtonExt& Action() { return Button("EventAction"); }
    // A node that does not exist counts as hidden, so a misspelt name also gives false.
    static bool Shows(std::string_view name) {
        const Node* node = Screen().Find(name);
        return node && node->active();
    }
    static std::string TimeHeader() {
        return Screen().Find("TimeLine")->GetInChildren<TextLocalizable>()->localizableKey();
    }
    static std::string LivesLeft() { return Screen().Find("Lives")->GetAllInChildren<Label>()[0]->text(); }
    // Reads the total from the achievement progress, where a missing entry means that no boss has
    // been completed yet.
    static int BossesCompleted() {
        for (const AchievementProgressData& progress : SavesManager::gameProgress().achievementsProgress)
            if (progress.type == AchievementType::CompleteBoss)
                return progress.value;
        return 0;
    }
};

TEST_F(EventBossScreenTest, PlaySpendsALifeAndLeavesForTheBossRun) {
    OpenScreen();
    EXPECT_TRUE(Shows("Close"));
    EXPECT_EQ(TimeHeader(), "str.timeRemaining");
    EXPECT_EQ(LivesLeft(), "5");
    EXPECT_EQ(std::ranges::count(data().eventsToVisit(), GameState::EventBoss), 0);
    Tap("EventAction");
    // attempts counts the lives spent, so the lives shown are the maximum less this number.
    EXPECT_EQ(boss().attempts, 1);
    EXPECT_EQ(boss().attemptsAll, 1);
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::Boss; }));
}

TEST_F(EventBossScreenTest, WithoutLivesPlayWaitsForTheLifeThatComesBack) {
    const int cooldown = EventBoss::Settings::Instance().attemptRestoreCooldown;
    boss().attempts = EventBoss::attemptsMax();
    // Places the last spent life so that two seconds of the cooldown remain: with a cooldown of
    // 100, 98 have already passed.
    boss().attemptTimestamp = static_cast<int>(platform.clock().utcNow()) - cooldown + 2;
    OpenScreen();
    EXPECT_EQ(Action().state(), ButtonExtState::Disabled);
    EXPECT_EQ(LivesLeft(), "0");
    // The click is raised directly, past the disabled state, to show that the handler itself
    // refuses. attemptsAll tells it best, as attempts already stands at its maximum.
    Action().onClick().Raise();
    RunFrames();
    EXPECT_EQ(boss().attemptsAll, 0) << "a press without a life does nothing";

    ASSERT_TRUE(RunUntil([] { return Action().state() == ButtonExtState::Normal; }, 3));
    EXPECT_EQ(LivesLeft(), "1");
}

TEST_F(EventBossScreenTest, TimeRunningOutHoldsThePlayerUntilCompleteWithoutAChest) {
    // The boss is hurt but not beaten, so the end of time brings no win.
    boss().damage = 3;
    OpenScreen();
    // The test began an hour into the clash, so two days on is an hour past its end.
    platform.clock().Advance(2 * Day);
    RunFrames(2);
    EXPECT_EQ(TimeHeader(), "str.timeIsOver");
    EXPECT_FALSE(Shows("Close"));
    EXPECT_FALSE(Shows("Lives"));
    EXPECT_EQ(Action().label()->localizableKey(), "str.complete");

    Press(Key::Escape);
    RunSeconds(1);
    EXPECT_EQ(shell().gameState(), GameState::EventBoss) << "the back button is refused";

    Tap("EventAction");
    EXPECT_TRUE(boss().completed);
    EXPECT_EQ(BossesCompleted(), 1);
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::MainMenu; }));
}

TEST_F(EventBossScreenTest, TheGamepadsFocusStaysWhereThePlayerMovedIt) {
    OpenScreen();
    EXPECT_EQ(focused(), "EventAction");
    Press(PadButton::Up);
    ASSERT_EQ(focused(), "Close");
    // A second of frames passes, in which an update that set the focus again would pull it back to
    // EventAction.
    RunSeconds(1);
    EXPECT_EQ(focused(), "Close");
}

/// The clash is completed in the window of the next one, which begins at once with an unhurt boss. The
/// chest is decided before, and a second press grants nothing more.
TEST_F(EventBossScreenTest, ABeatenBossIsPaidOnceEvenWhenTheNextClashBeginsAtOnce) {
    // Damage equal to the boss's full health counts as a win.
    boss().damage = EventBoss::Settings::Instance().bossHealth;
    // A whole period later the clock stands an hour into the next clash, yet the beaten one still
    // waits to be completed and holds the screen in its finished state.
    platform.clock().Advance(BossPeriod);
    OpenScreen();
    ASSERT_TRUE(EventBoss::timeIsOver());
    EXPECT_EQ(TimeHeader(), "str.youWon");
    EXPECT_FALSE(Shows("Close"));
    EXPECT_TRUE(Screen().Find("TimeLine")->GetAllInChildren<TextLocalizable>().back()->node().active());

    // Both clicks come within one frame, before the screen has had time to leave.
    Action().onClick().Raise();
    Action().onClick().Raise();
    EXPECT_EQ(BossesCompleted(), 1);
    EXPECT_TRUE(EventBoss::inProgress());
    // The new clash carries its scheduled start, not the moment of the press an hour later.
    EXPECT_EQ(boss().ts, BossStart + BossPeriod);
    EXPECT_EQ(boss().damage, 0);
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::MainMenu; }));
}

class PopupEventBossTest : public ShellTest {
protected:
    /// Two days after BossRunning, when the last clash has ended and the next is two days off.
    PopupEventBossTest() : ShellTest(BossRunning + 2 * Day) {}

    // Usable only while a popup is open, since the top popup is dereferenced unchecked.
    static Node& Popup() { return *shell().topPopup(); }
    static bool Shows(std::string_view name) {
        const Node* node = Popup().Find(name);
        return node && node->active();
    }
};

/// Nothing polls the event behind the popup, and the clock may skip the start's very second.
TEST_F(PopupEventBossTest, TheAnnouncementCountsDownAndThenOpensTheClash) {
    SavesManager::gameProgress().tutorialComplete = true;
    ASSERT_EQ(EventBoss::status(), EventStatus::Undefined);
    shell().ShowEvent(GameState::EventBoss);
    Settle();
    ASSERT_EQ(Popup().name(), "PopupEventBoss");
    EXPECT_TRUE(Shows("Timer"));
    EXPECT_FALSE(Shows("Open"));

    // Lands five seconds past the start, so a popup that waited for the remaining time to equal
    // exactly zero would miss it.
    platform.clock().Advance(EventBoss::timeToNext() + 5);
    RunFrames(2);
    EXPECT_FALSE(Shows("Timer"));
    ASSERT_TRUE(Shows("Open"));
    Tap("Open");
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::EventBoss; }));
    EXPECT_TRUE(EventBoss::inProgress());
}

} // namespace
} // namespace quillrun
