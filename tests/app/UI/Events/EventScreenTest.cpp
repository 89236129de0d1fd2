#include "app/Events/EventBoss/EventBoss.h"
#include "app/Events/EventColor/EventColor.h"
#include "app/Events/EventGems/EventGems.h"
#include "app/Events/EventLava/EventLava.h"
#include "app/Events/EventRace/EventRace.h"
#include "app/Events/EventRoad/EventRoad.h"
#include "app/Events/EventSculls/EventSculls.h"
#include "app/Events/EventSeason/EventSeason.h"
#include "app/Events/EventSnake/EventSnake.h"
#include "app/UI/Events/ScreenEventLeague.h"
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
    /// The screen keeps its running face when the time runs out under it, close button and all, and shows
    /// the finished face only when it is opened again.
    bool keepsFace = false;

    friend void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }
};

const Screen Screens[] = {
    {"boss", GameState::EventBoss, Noon, &EventBoss::timeLeft},
    {"skulls", GameState::EventSculls, Noon, &EventSculls::timeLeft},
    {"season", GameState::EventSeason, Noon, &EventSeason::timeLeft, true},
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
    EXPECT_EQ(Shows("Close"), GetParam().keepsFace);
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

/// What the screen is showing when its time runs out: a moment, the screen it plays on, how to make it come
/// (before the screen opens, and once it has settled), and when it has begun.
struct Moment {
    const char* name;
    const Screen* screen;
    void (*prepare)() = nullptr;
    void (*start)() = nullptr;
    bool (*begun)() = nullptr;

    friend void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }
};

const Screen& ScreenNamed(std::string_view name) {
    return *std::ranges::find_if(Screens, [name](const Screen& screen) { return screen.name == name; });
}

/// The player's shown score stays at nothing, and a run has brought it far past every rival.
template <auto State>
void NewBestScore() {
    for (EventPlayerData& player : (SavesManager::gameProgress().*State).players)
        if (player.you) {
            player.score = 0;
            player.score1 = 1'000'000;
        }
}

bool Climbing() {
    const ScreenEventLeague* league =
        GameStateController::Instance().activeScreen()->node().Get<ScreenEventLeague>();
    return league && league->climbing();
}

std::vector<Moment> Moments() {
    std::vector<Moment> moments;
    for (const Screen& screen : Screens)
        moments.push_back({screen.name, &screen});
    moments.push_back({"skulls_climb", &ScreenNamed("skulls"),
                       &NewBestScore<&GameProgressData::eventScullsState>, nullptr, &Climbing});
    moments.push_back({"snake_climb", &ScreenNamed("snake"),
                       &NewBestScore<&GameProgressData::eventSnakeState>, nullptr, &Climbing});
    // The player has won a floor of the tower, and the lava rises under the one left.
    moments.push_back({"lava_climb", &ScreenNamed("lava"),
                       [] {
                           EventLavaState& tower = SavesManager::gameProgress().eventLavaState;
                           for (EventPlayerData& player : tower.players)
                               player.score1 = 1;
                           tower.stagesPlayed = 1;
                           tower.animate = true;
                       },
                       nullptr, [] { return !SavesManager::gameProgress().eventLavaState.animate; }});
    moments.push_back({"flags_move", &ScreenNamed("flags"),
                       [] {
                           EventRaceState& race = SavesManager::gameProgress().eventRaceState;
                           race.started = true;
                           for (EventPlayerData& racer : race.players) {
                               racer.score = 1;
                               racer.score1 = racer.you ? 6 : 1;
                           }
                       },
                       nullptr, [] { return !EventRace::IsScoreChanged(); }});
    // A finished mission's crown turns into a check, and its row folds.
    moments.push_back(
        {"season_mission_claim", &ScreenNamed("season"),
         [] {
             EventSeason::UpdateStatus();
             SavesManager::gameProgress().eventSeasonState.missionsWeek.at(0).value = 1'000'000;
         },
         [] {
             for (ButtonExt* button : Scene::FindAll<ButtonExt>())
                 if (button->node().name() == "Claim" && button->node().active())
                     return button->onClick().Raise();
         },
         [] { return SavesManager::gameProgress().eventSeasonState.missionsWeek.at(0).claimed; }});
    // Steps reached since the track was last shown light up one by one.
    moments.push_back({"season_reveal", &ScreenNamed("season"),
                       [] {
                           EventSeason::UpdateStatus();
                           EventSeasonState& season = SavesManager::gameProgress().eventSeasonState;
                           for (int step = 0; step < 3; ++step)
                               season.crownsCount += EventSeason::Settings::Instance()
                                                         .rewardsPairs[static_cast<std::size_t>(step)]
                                                         .crownsToUnlockStep;
                           season.crownsPrevious = 0;
                       },
                       nullptr, [] { return EventSeason::previousRewardIndex() == 2; }});
    moments.push_back({"dice_walk", &ScreenNamed("dice"),
                       [] {
                           EventRoad::StartEvent();
                           SavesManager::gameProgress().eventRoadState.dices = 3;
                       },
                       [] {
                           GameStateController::Instance()
                               .activeScreen()
                               ->node()
                               .Find("EventAction")
                               ->Get<ButtonExt>()
                               ->onClick()
                               .Raise();
                       },
                       [] { return SavesManager::gameProgress().eventRoadState.dices == 2; }});
    return moments;
}

class EventScreenMomentTest : public ShellTest,
                              public testing::WithParamInterface<std::tuple<Moment, float>> {
protected:
    EventScreenMomentTest() : ShellTest(moment().screen->launch) {}

    void SetUp() override {
        ShellTest::SetUp();
        SavesManager::gameProgress().tutorialComplete = true;
    }

    static const Moment& moment() { return std::get<0>(GetParam()); }
    static float delay() { return std::get<1>(GetParam()); }
    static Node& Active() { return shell().activeScreen()->node(); }
    static ButtonExt& Action() { return *Active().Find("EventAction")->Get<ButtonExt>(); }
};

/// Whatever the screen is animating when the time runs out, its animation ends or gives way, and the screen
/// is left finished: touches back, the close button gone, and Complete pressable. A screen that keeps its
/// face is left with touches and its close button, which brings it back finished, or completes the
/// occurrence on the way when there is nothing to claim.
TEST_P(EventScreenMomentTest, TheTimeRunningOutMidAnimationLeavesAScreenThatCompletes) {
    const Screen& screen = *moment().screen;
    if (moment().prepare)
        moment().prepare();
    shell().ChangeGameState(screen.state, ChangeScreenAnimation::None);
    if (moment().start) {
        Settle();
        moment().start();
    }
    if (moment().begun) {
        ASSERT_TRUE(RunUntil(moment().begun, 3)) << "the animation never began";
    }
    RunSeconds(delay());
    ASSERT_GT(screen.timeLeft(), 0) << "the time ran out before the moment";
    platform.clock().Advance(screen.timeLeft() + 1);

    // A screen that starts only after the time has run out shows the finished face at once.
    const bool started = moment().begun || delay() > 0;
    if (screen.keepsFace && started) {
        ASSERT_TRUE(RunUntil([] { return shell().touchesEnabled() && !shell().inTransition(); }, 6));
        RunSeconds(1);
        EXPECT_EQ(shell().gameState(), screen.state);
        ASSERT_TRUE(Active().Find("Close")->active());
        Active().Find("Close")->Get<ButtonExt>()->onClick().Raise();
        // Only the season keeps its face; with nothing to claim it is completed on the way.
        const auto completed = [] {
            return shell().gameState() == GameState::MainMenu && !EventSeason::started();
        };
        ASSERT_TRUE(RunUntil(
            [&] {
                return !shell().inTransition() && (completed() || (shell().gameState() == screen.state &&
                                                                   Active().Find("EventAction")->active()));
            },
            5));
        if (completed())
            return;
    }
    ASSERT_TRUE(RunUntil(
        [] {
            const std::string& key = Action().label()->localizableKey();
            return shell().touchesEnabled() && !shell().inTransition() &&
                   (key == "str.complete" || key == "str.claimAll") &&
                   Action().state() == ButtonExtState::Normal;
        },
        6));
    EXPECT_EQ(shell().gameState(), screen.state);
    EXPECT_FALSE(Active().Find("Close")->active());
    EXPECT_FALSE(Climbing());
    Action().onClick().Raise();
    EXPECT_TRUE(RunUntil([] { return shell().topPopup() || shell().gameState() == GameState::MainMenu; }, 3));
}

INSTANTIATE_TEST_SUITE_P(, EventScreenMomentTest,
                         testing::Combine(testing::ValuesIn(Moments()), testing::Values(0.0f, 0.3f)),
                         [](const testing::TestParamInfo<std::tuple<Moment, float>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_after_" +
                                    std::to_string(static_cast<int>(std::get<1>(info.param) * 1000)) + "ms";
                         });

} // namespace
} // namespace quillrun
