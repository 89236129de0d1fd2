/*
 * Plays runs through the whole shell and checks what the HUD makes of them: tutorial lessons,
 * gestures, pause and countdown, revives, event pick-ups, exits, wins and the strips for power-ups
 * and letters. Most tests enter a mode with Play, act by taps, key presses or direct calls on the
 * gameplay controller, and let simulated time pass before they look at the shell, the HUD or the
 * saved progress. The tutorial tests change the state themselves, because Play would complete the
 * tutorial first.
 */
#include "app/Events/EventBoss/EventBoss.h"
#include "app/Events/EventRace/EventRace.h"
#include "app/Events/EventRoad/EventRoad.h"
#include "app/Events/EventSculls/EventSculls.h"
#include "app/UI/Hud/ConfirmExitController.h"
#include "app/UI/Hud/GameHudController.h"
#include "app/UI/Hud/HudBlockLetters.h"
#include "app/UI/Kit/Effects/PowerupBarController.h"
#include "app/UI/Shell/TutorialGameplayController.h"
#include "core/Constants/Tags.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/Gameplay/GameplayController.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

class GameHudTest : public ShellTest {
protected:
    // The launch time can be chosen so that a derived fixture may start while a given event is
    // running.
    explicit GameHudTest(double launchTime = LaunchTime) : ShellTest(launchTime) {}

    // Two seconds let the opening pass before the test acts. An arcade run not started from its
    // tab, for one, takes about 1.5 seconds until touches are enabled.
    void Play(GameState mode) {
        data().CompleteTutorial();
        RunFrames(2);
        shell().ChangeGameState(mode, ChangeScreenAnimation::None);
        RunSeconds(2);
    }

    // Kills the hero and waits for the popup that offers a revive, so it suits only deaths that
    // still lead to one. A failed ASSERT leaves this helper alone; the calling test carries on.
    void Fall() {
        run().ProcessPlayerDeath(Node::Create());
        ASSERT_TRUE(RunUntil([] { return shell().hasScreenOverlay(); }));
        Settle();
    }

    void WaitForHero() {
        ASSERT_TRUE(RunUntil([] { return hud().touchesEnabled(); }));
        RunFrames(2);
    }

    static GameplayController& run() { return *GameplayController::Instance(); }
    // Casting to a reference throws std::bad_cast when the active screen is not the HUD, so call
    // this only once a run's screen is up.
    static GameHudController& hud() { return dynamic_cast<GameHudController&>(*shell().activeScreen()); }
    static Vec2 hero() { return run().playerController().node().position(); }
    static GameProgressData& progress() { return SavesManager::gameProgress(); }
};

TEST_F(GameHudTest, TheTutorialCountsOnlyTheSwipeItShowsAndOnlyOnceItsHandIsSeen) {
    shell().ChangeGameState(GameState::Story, ChangeScreenAnimation::None);
    ASSERT_TRUE(RunUntil([] { return hud().touchesEnabled(); }));
    const auto step = [] { return data().tutorialStep(); };
    const TutorialGameplayController& tutorial = *hud().node().GetInChildren<TutorialGameplayController>();

    Press(PadButton::Up);
    EXPECT_EQ(step(), TutorialStep::SwipeRight) << "not the swipe that is shown";
    Press(PadButton::Right);
    EXPECT_EQ(step(), TutorialStep::SwipeUp);
    // Pressed straight after the step has moved on, while touches are still off; the right swipe
    // at the wrong time must not count.
    Press(PadButton::Up);
    EXPECT_EQ(step(), TutorialStep::SwipeUp) << "before the next hand shows";

    // Each pair holds the swipe to make and the step it leads to. The wait before each press is
    // what lets it count, unlike the early one above.
    for (const auto& [key, next] : {std::pair{PadButton::Up, TutorialStep::SwipeLeft},
                                    {PadButton::Left, TutorialStep::SwipeDown},
                                    {PadButton::Down, TutorialStep::CompleteStage1}}) {
        ASSERT_TRUE(RunUntil([] { return hud().touchesEnabled(); }, 1));
        Press(key);
        EXPECT_EQ(step(), next);
    }
    EXPECT_FALSE(tutorial.visible());
    // visible() turns false at once, but the node may stay active while the dim fades, so it gets
    // 0.4 seconds to go.
    RunSeconds(0.4f);
    EXPECT_FALSE(tutorial.node().activeSelf()) << "the last swipe dims nothing any more";
}

TEST_F(GameHudTest, ADragHeldThroughTheTutorialsPauseGivesTheNextSwipe) {
    shell().ChangeGameState(GameState::Story, ChangeScreenAnimation::None);
    ASSERT_TRUE(RunUntil([] { return hud().touchesEnabled(); }));
    platform.input().TouchDown({100, 100});
    RunFrames();
    platform.input().TouchMove({200, 100});
    RunFrames(2);
    ASSERT_EQ(data().tutorialStep(), TutorialStep::SwipeUp);
    ASSERT_FALSE(hud().touchesEnabled());

    ASSERT_TRUE(RunUntil([] { return hud().touchesEnabled(); }, 2));
    // Only y changes from the last point, so the same drag now reads as up. No new TouchDown is
    // sent: a finger forgotten during the pause would give no swipe here.
    platform.input().TouchMove({200, 200});
    RunFrames(2);
    EXPECT_EQ(data().tutorialStep(), TutorialStep::SwipeLeft) << "the finger never left the screen";
}

TEST_F(GameHudTest, TheShieldLessonLiftsTheButtonAboveTheDimAndEndsWithTheShield) {
    // Steps are compared by their order in the enum, so the loop walks through the earlier lessons
    // until it reaches this one.
    while (data().tutorialStep() < TutorialStep::UseShield)
        data().IncrementTutorialStep();
    progress().pwShieldsCount = 1;
    shell().ChangeGameState(GameState::Story, ChangeScreenAnimation::None);
    ASSERT_TRUE(RunUntil([] { return hud().touchesEnabled(); }));
    const TutorialGameplayController& tutorial = *hud().node().GetInChildren<TutorialGameplayController>();
    Node& shield = *hud().node().Find("Shield");
    // The button is moved under the tutorial's node for the lesson and has to leave it again
    // afterwards. The reference stays good because the node itself is kept and only its parent
    // changes.
    EXPECT_EQ(shield.parent(), &tutorial.node());

    Press(PadButton::Right);
    EXPECT_EQ(data().tutorialStep(), TutorialStep::UseShield) << "swipes wait for the shield";
    Tap("Shield");
    EXPECT_EQ(data().tutorialStep(), TutorialStep::CompleteStage2);
    EXPECT_EQ(data().shieldsCount(), 0);
    EXPECT_NE(shield.parent(), &tutorial.node());
    RunSeconds(0.4f);
    EXPECT_FALSE(tutorial.node().activeSelf());
}

TEST_F(GameHudTest, AGestureMovesTheHeroInTheNextFrame) {
    Play(GameState::Story);
    const Vec2 start = hero();
    platform.input().TouchDown({100, 100});
    RunFrames();
    platform.input().TouchMove({200, 100});
    RunFrames(2);
    EXPECT_GT(hero().x, start.x);

    // Gives the hero time to finish the first move, so that the rise measured next comes from the
    // second gesture.
    RunSeconds(1);
    const Vec2 corner = hero();
    Press(PadButton::Up);
    EXPECT_GT(hero().y, corner.y);
}

TEST_F(GameHudTest, TheRunStaysPausedThroughTheCountdown) {
    Play(GameState::Story);
    Tap("Pause");
    Settle();
    Tap("Resume");
    Settle();
    // Escape during the countdown must not bring the pause popup back.
    Press(Key::Escape);
    // The two looks, at about 1.7 and 2 seconds, fix when the run resumes: still paused at the
    // first, running at the second.
    RunSeconds(1.7f);
    EXPECT_FALSE(shell().hasScreenOverlay());
    EXPECT_TRUE(run().gamePaused());
    RunSeconds(0.3f);
    EXPECT_FALSE(run().gamePaused());
    EXPECT_EQ(platform.audio().CountPlayed("ui/timer"), 3);
}

TEST_F(GameHudTest, AShieldBoughtForTheReviveReachesTheButton) {
    Play(GameState::Story);
    progress().coinsCount = 1000;
    const auto& button = *hud().node().Find("Shield")->Get<ButtonExt>();
    ASSERT_EQ(button.state(), ButtonExtState::Disabled);
    Fall();
    Tap("BuyShield");
    Tap("Continue");
    WaitForHero();
    EXPECT_EQ(button.label()->text(), "1");

    Tap("Shield");
    EXPECT_TRUE(run().IsPowerupActive(PowerupType::Shield));
    // The only shield is now in use, so the button is disabled again even before the spikes take
    // the shield away.
    EXPECT_EQ(button.state(), ButtonExtState::Disabled);
    run().DeactivatePowerup(PowerupType::Shield, Tags::Spikes);
    EXPECT_EQ(button.label()->text(), "0");
}

TEST_F(GameHudTest, ArcadeSellsThreeRevivesAndThenEnds) {
    Play(GameState::Arcade);
    progress().coinsCount = 1000;
    // From 1000 coins the revives cost 100, 200 and 300, leaving 900, 700 and 400.
    for (const int coinsLeft : {900, 700, 400}) {
        Fall();
        Tap("Continue");
        EXPECT_EQ(data().coinsCount(), coinsLeft);
        WaitForHero();
    }
    // Fall() cannot be used for the fourth death, since it waits for a popup and this one leads
    // straight to the main menu.
    run().ProcessPlayerDeath(Node::Create());
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::MainMenu; }));
    EXPECT_EQ(platform.audio().CountPlayed("ui/game_over"), 1);
    EXPECT_EQ(data().lastGameplayData().result, GameplayResult::Lose);
}

TEST_F(GameHudTest, SkullsOfAnEarlierRunAreNotCreditedAgainAfterTheLeagueHasEnded) {
    Play(GameState::Story);
    run().host().ProcessObjectCollected(Tags::Scull, 3);
    data().ProcessGameFinish(GameplayResult::Win);
    ASSERT_EQ(EventSculls::score(), 3);

    // One second past the end, so the second run is played wholly after the league.
    platform.clock().Advance(EventSculls::timeLeft() + 1);
    Play(GameState::Story);
    ASSERT_TRUE(EventSculls::timeIsOver());
    data().ProcessGameFinish(GameplayResult::Win);
    // Crediting the first run's three skulls a second time would make this 6.
    EXPECT_EQ(EventSculls::score(), 3);
}

/// Times at which the shipped calendars run the skulls league; the flag race and the boss clash; the dice
/// board.
constexpr double ScullsRunning = 1'798'290'000;
// 82,800 seconds are 23 hours; with the 3,600 on top this is exactly one day after ScullsRunning,
// and RoadRunning is two days after it.
constexpr double RaceRunning = ScullsRunning + 82'800 + 3600;
constexpr double RoadRunning = ScullsRunning + 169'200 + 3600;

/// A pick-up of a run, at a time when its event is running; skulls count as many as the run reports, flags,
/// dice and bombs one at a time.
struct EventPickUp {
    // Becomes the ending of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    double launchTime;
    std::string_view tag;
    // Index into the `numbers` array of the test below; the two have to be kept in the same order.
    std::size_t event;
    // How far that event's number rises when the run reports three pick-ups at once.
    int moves;
};

class EventPickUpTest : public GameHudTest, public testing::WithParamInterface<EventPickUp> {
protected:
    // gtest sets the parameter before it builds the fixture, so GetParam() can already be read
    // here.
    EventPickUpTest() : GameHudTest(GetParam().launchTime) {}
};

TEST_P(EventPickUpTest, ReachesItsOwnEventAlone) {
    Play(GameState::Story);
    EventRace::StartRace();
    EventRoad::StartEvent();
    const std::array<int (*)(), 4> numbers{&EventSculls::currentScore, &EventRace::realScore,
                                           &EventRoad::dicesCount, &EventBoss::damage};
    // The numbers are compared with their values before the pick-up, so the test does not depend
    // on where they start. For flags, realScore must grow by 1 while the other three stay put.
    std::array<int, 4> before{};
    std::ranges::transform(numbers, before.begin(), [](auto read) { return read(); });
    run().host().ProcessObjectCollected(GetParam().tag, 3);
    for (std::size_t event = 0; event < numbers.size(); ++event)
        EXPECT_EQ(numbers[event](), before[event] + (event == GetParam().event ? GetParam().moves : 0))
            << event;
}

INSTANTIATE_TEST_SUITE_P(Shares, EventPickUpTest,
                         testing::Values(EventPickUp{"skulls", ScullsRunning, Tags::Scull, 0, 3},
                                         EventPickUp{"flags", RaceRunning, Tags::Flag, 1, 1},
                                         EventPickUp{"dice", RoadRunning, Tags::Dice, 2, 1},
                                         EventPickUp{"bombs", RaceRunning, Tags::Bomb, 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameHudTest, AWonRunCannotBePausedAndLeftAsWell) {
    Play(GameState::Boss);
    run().CompleteStage();
    // Asks for a pause after the win but before the run has led on, when it must be ignored.
    shell().PauseGame("application_paused");
    RunFrames(2);
    EXPECT_FALSE(shell().hasScreenOverlay());
    EXPECT_TRUE(RunUntil([] { return shell().gameState() == GameState::EventBoss; }));
}

/// Story and arcade runs are left from the pause popup at once; an event's run costs an attempt, so it asks.
TEST_F(GameHudTest, ExitFromThePauseAsksOnlyInTheEventsRuns) {
    using enum GameState;
    const std::pair<GameState, GameState> cases[] = {
        {Story, MainMenu}, {Arcade, MainMenu}, {Color, EventColor}, {Snake, EventSnake},
        {Gems, EventGems}, {Boss, EventBoss},  {Lava, EventLava}};
    for (const auto& [mode, menu] : cases) {
        Play(mode);
        Tap("Pause");
        Settle();
        Tap("Exit");
        const bool asks = mode != Story && mode != Arcade;
        if (asks) {
            ASSERT_TRUE(RunUntil(
                [] { return shell().topPopup() && shell().topPopup()->Get<ConfirmExitController>(); }, 2))
                << ToString(mode);
            Settle();
            Tap("Exit");
        }
        EXPECT_TRUE(RunUntil([&] { return shell().gameState() == menu; }, 2)) << ToString(mode);
        EXPECT_EQ(data().lastGameplayData().result, GameplayResult::Exit) << ToString(mode);
    }
}

/// Each mode lets its win play out for a time of its own before it leads on.
TEST_F(GameHudTest, AWinLeadsOnAfterItsModesDelay) {
    using enum GameState;
    struct Case {
        GameState mode;
        float seconds;
    };
    for (const auto& [mode, seconds] :
         {Case{Story, 1}, Case{Color, 0.6f}, Case{Gems, 0.6f}, Case{Boss, 2.3f}, Case{Lava, 1}}) {
        Play(mode);
        run().CompleteStage();
        const auto ledOn = [] { return shell().hasScreenOverlay() || !IsRunState(shell().gameState()); };
        // Looks 0.1 seconds before and 0.1 after the expected moment: a boss win must not have led
        // on at 2.2 seconds and must have by 2.4.
        RunSeconds(seconds - 0.1f);
        EXPECT_FALSE(ledOn()) << ToString(mode);
        RunSeconds(0.2f);
        EXPECT_TRUE(ledOn()) << ToString(mode);
        shell().ChangeGameState(MainMenu, ChangeScreenAnimation::None);
        RunSeconds(1);
    }
}

/// The arcade tab has shown its own gates already, so the run skips their growing and only fades them out.
TEST_F(GameHudTest, ARunFromTheArcadeTabSkipsTheGatesGrowth) {
    data().CompleteTutorial();
    RunFrames(2);
    const auto secondsToPlay = [this](bool fromArcadeTab) {
        shell().ChangeGameState(GameState::MainMenu, ChangeScreenAnimation::None);
        RunSeconds(1);
        data().gameStartedFromArcadeScreen = fromArcadeTab;
        shell().ChangeGameState(GameState::Arcade, ChangeScreenAnimation::None);
        int frames = 0;
        // hud() is reached only once the state is Arcade, since its cast would throw on the menu's
        // screen. The limit of 600 frames, ten seconds, keeps a stuck start from looping for ever.
        while (!(shell().gameState() == GameState::Arcade && hud().touchesEnabled()) && frames < 600) {
            RunFrames();
            ++frames;
        }
        // The run has to clear the flag itself, or the next one would skip the growth as well.
        EXPECT_FALSE(data().gameStartedFromArcadeScreen);
        return static_cast<float>(frames) / 60;
    };
    const float handedOver = secondsToPlay(true);
    // About 54 frames against 90: 0.9 seconds from the tab and 1.5 otherwise, give or take two
    // frames.
    EXPECT_NEAR(secondsToPlay(false) - handedOver, 0.6f, 2.0f / 60);
    EXPECT_NEAR(handedOver, 0.3f + 0.6f, 2.0f / 60) << "the mask fades, then the gates";
}

TEST_F(GameHudTest, TwoPowerupsGetBarsAndARepeatKeepsItsOwn) {
    using enum PowerupType;
    Play(GameState::Story);
    const auto bars = [] { return hud().node().GetAllInChildren<PowerupBarController>().size(); };
    // The second magnet adds to the count but not to the bars, and CoinAddict gets no bar at all,
    // so two remain.
    for (const auto& [powerup, shown] :
         {std::pair{Magnet, 1u}, {Magnet, 1u}, {Freeze, 2u}, {CoinAddict, 2u}}) {
        run().ActivatePowerup(powerup);
        EXPECT_EQ(bars(), shown);
    }
    EXPECT_EQ(SavesManager::gameplayData().pwMagnet, 2);
    EXPECT_TRUE(RunUntil([&] { return bars() == 0; }, 60));
}

TEST_F(GameHudTest, EachLetterUnlocksOneCellEvenWhenTwoComeAtOnce) {
    Play(GameState::Story);
    auto& strip = *hud().node().GetInChildren<HudBlockLetters>(Search::IncludeInactive);
    const auto shown = [&] {
        std::string word;
        for (const Label* cell : strip.node().GetAllInChildren<Label>())
            word += cell->text();
        return word;
    };
    // The word has two O's and only one is unlocked, so the first opens and the second stays "?".
    // N arrives two frames later, while the O may still be on its way.
    strip.Initialize("MOON", {});
    strip.UnlockLetter(u'O', {}, false);
    RunFrames(2);
    strip.UnlockLetter(u'N', {}, false);
    RunSeconds(1.5f);
    EXPECT_EQ(shown(), "?O?N");
    RunSeconds(1.5f);
    EXPECT_FALSE(strip.node().activeSelf());
}

} // namespace
} // namespace quillrun
