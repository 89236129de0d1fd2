#include "app/Events/EventBoss/EventBoss.h"
#include "app/Events/EventColor/EventColor.h"
#include "app/Events/EventGems/EventGems.h"
#include "app/Events/EventLava/EventLava.h"
#include "app/Events/EventRace/EventRace.h"
#include "app/Events/EventRoad/EventRoad.h"
#include "app/Events/EventSculls/EventSculls.h"
#include "app/Events/EventSeason/EventSeason.h"
#include "app/Events/EventSnake/EventSnake.h"
#include "app/UI/Kit/GameScreen.h"
#include "helpers/Localization/TextLocalizable.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

/// Noon UTC on 26 December 2026, when the first events run; the others begin 23 and 47 hours later, and are
/// opened an hour into their time.
constexpr double Noon = 1'798'290'000;
constexpr int Hour = 3'600;
constexpr double Later = Noon + 23 * Hour + Hour;
constexpr double Latest = Noon + 47 * Hour + Hour;

struct Screen {
    const char* name;
    GameState state;
    double launch;
    int (*timeLeft)();

    friend void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }
};

const Screen Screens[] = {
    {"boss", GameState::EventBoss, Noon, &EventBoss::timeLeft},
    {"skulls", GameState::EventSculls, Noon, &EventSculls::timeLeft},
    {"season", GameState::EventSeason, Noon, &EventSeason::timeLeft},
    {"lava", GameState::EventLava, Noon, &EventLava::timeLeft},
    {"snake", GameState::EventSnake, Later, &EventSnake::timeLeft},
    {"flags", GameState::EventRace, Later, &EventRace::timeLeft},
    {"colour", GameState::EventColor, Latest, &EventColor::timeLeft},
    {"gems", GameState::EventGems, Latest, &EventGems::timeLeft},
    {"dice", GameState::EventRoad, Latest, &EventRoad::timeLeft},
};

class EventScreenTest : public ShellTest, public testing::WithParamInterface<Screen> {
protected:
    EventScreenTest() : ShellTest(GetParam().launch) {}

    void SetUp() override {
        ShellTest::SetUp();
        SavesManager::gameProgress().tutorialComplete = true;
    }

    static Node& Active() { return shell().activeScreen()->node(); }
    static bool Shows(std::string_view name) {
        const Node* node = Active().Find(name);
        return node && node->active();
    }
    static std::string TimeHeader() {
        return Active().Find("TimeLine")->GetInChildren<TextLocalizable>()->localizableKey();
    }
    static std::string Footer() {
        return Active().Find("EventAction")->Get<ButtonExt>()->label()->localizableKey();
    }
};

/// Every event screen is held before Complete once its time is over; a clock set back into the time then
/// lets the player out again by either button, with nothing completed.
TEST_P(EventScreenTest, AClockSetBackAfterTheEndReturnsTheScreenToPlay) {
    const int left = GetParam().timeLeft();
    ASSERT_GT(left, Hour) << "the event runs at launch";
    shell().ChangeGameState(GetParam().state, ChangeScreenAnimation::None);
    Settle();
    ASSERT_EQ(shell().gameState(), GetParam().state);

    platform.clock().Advance(left + 60);
    RunFrames(2);
    ASSERT_EQ(TimeHeader(), "str.timeIsOver");
    EXPECT_FALSE(Shows("Close"));
    Press(Key::Escape);
    RunSeconds(1);
    ASSERT_EQ(shell().gameState(), GetParam().state) << "the back button is refused";

    platform.clock().Advance(-(60 + Hour));
    RunFrames(2);
    EXPECT_EQ(TimeHeader(), "str.timeRemaining");
    EXPECT_TRUE(Shows("Close"));
    EXPECT_NE(Footer(), "str.complete");
    Press(Key::Escape);
    EXPECT_TRUE(RunUntil([] { return shell().gameState() == GameState::MainMenu; }, 3));
    EXPECT_GT(GetParam().timeLeft(), 0) << "nothing was completed";
}

INSTANTIATE_TEST_SUITE_P(, EventScreenTest, testing::ValuesIn(Screens),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace quillrun
