#include "app/Events/EventSnake/EventSnake.h"
#include "app/UI/Events/ScreenEventLeague.h"
#include "app/UI/Kit/GameScreen.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

/// An hour into a snake league, which begins 23 hours after noon UTC on 26 December 2026.
constexpr double SnakeRunning = 1'798'290'000 + 82'800 + 3600;

class ScreenEventSnakeTest : public ShellTest {
protected:
    ScreenEventSnakeTest() : ShellTest(SnakeRunning) {}

    void SetUp() override {
        ShellTest::SetUp();
        SavesManager::gameProgress().tutorialComplete = true;
        ASSERT_TRUE(EventSnake::inProgress());
    }

    void OpenScreen() {
        shell().ChangeGameState(GameState::EventSnake, ChangeScreenAnimation::None);
        Settle();
        ASSERT_EQ(shell().gameState(), GameState::EventSnake);
    }

    static EventSnakeState& snake() { return SavesManager::gameProgress().eventSnakeState; }
    static ScreenEventLeague& Screen() { return *shell().activeScreen()->node().Get<ScreenEventLeague>(); }
    static ButtonExt& Action() { return *Screen().node().Find("EventAction")->Get<ButtonExt>(); }
};

TEST_F(ScreenEventSnakeTest, WithoutLivesPlayWaitsAndThenSpendsTheLifeThatCameBack) {
    const int cooldown = EventSnake::Settings::Instance().attemptRestoreCooldown;
    snake().attempts = EventSnake::attemptsMax();
    snake().attemptTimestamp = static_cast<int>(platform.clock().utcNow()) - cooldown + 2;
    OpenScreen();
    EXPECT_FALSE(Screen().climbing()) << "no run has beaten the best";
    EXPECT_EQ(Action().state(), ButtonExtState::Disabled);
    ASSERT_TRUE(RunUntil([] { return Action().state() == ButtonExtState::Normal; }, 3));

    Tap("EventAction");
    EXPECT_EQ(snake().attempts, EventSnake::attemptsMax());
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::Snake; }));
}

/// A league with nobody in its table, as a save cut short or an occurrence not yet begun leaves it, shows an
/// empty table rather than scrolling to a row that is not there.
TEST_F(ScreenEventSnakeTest, AnEmptyTableOpensWithNothingToScrollTo) {
    snake().players.clear();
    OpenScreen();
    EXPECT_TRUE(Screen().node().Find("Table"));
    shell().ChangeGameState(GameState::MainMenu, ChangeScreenAnimation::None);
    Settle();
    EXPECT_EQ(shell().gameState(), GameState::MainMenu);
}

} // namespace
} // namespace quillrun
