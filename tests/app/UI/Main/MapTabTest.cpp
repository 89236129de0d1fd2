/*
 * Checks the map of stages: which buttons are alive, where the trail puts them, what the tab
 * button and the gamepad bring to the middle, and how a newly won stage opens. Each test shapes
 * the save and, where the count matters, the list of stages before it calls Arrive, as the map
 * opens on what it finds then. A screen x of 0 means that the stage is centred.
 */
#include "app/UI/Main/Map/ButtonStageController.h"
#include "tests/app/UI/Main/MainScreenTest.h"

namespace quillrun {
namespace {

class MapTabTest : public MainScreenTest {
protected:
    static float ScreenX(std::string_view name) { return Find(name).position().x; }
};

TEST_F(MapTabTest, OnlyTheStagesNearTheActiveOneAreAlive) {
    UseStages(200);
    // Stage indices count from zero and node names from one, so index 100 is Stage101. Of the 200
    // stages only 21 have a button.
    progress().activeStoryStage = 100;
    Arrive();
    EXPECT_EQ(ScreenX("Stage101"), 0);
    EXPECT_EQ(shell().subScreen()->GetAllInChildren<ButtonStageController>().size(), 21u);
    EXPECT_EQ(focused(), "Stage101");
}

/// The sign of what is to come lies beyond the last stage, and the map opens on that stage all the same.
TEST_F(MapTabTest, OnceEveryStageIsWonTheMapOpensOnTheLastOne) {
    UseStages(20);
    // A record for each stage won, and one for the stage that the last win opened.
    progress().stages.resize(21);
    progress().activeStoryStage = 19;
    Arrive();
    EXPECT_EQ(ScreenX("Stage20"), 0);
}

TEST_F(MapTabTest, TheTrailWindsAndTurnsRoundForArabic) {
    UseStages(7);
    Arrive();
    const auto fromFirst = [](std::string_view name) {
        return Find(name).position() - Find("Stage1").position();
    };
    // A column holds three stages and every other one runs upwards: 1 to 3 go down, 4 stands
    // beside 3, and 7 is level with 1 again, two columns of 50 along.
    EXPECT_EQ(fromFirst("Stage3"), (Vec2{0, -84}));
    EXPECT_EQ(fromFirst("Stage4"), (Vec2{50, -84}));
    EXPECT_EQ(fromFirst("Stage7"), (Vec2{100, 0}));
    EXPECT_EQ(fromFirst("ComingSoon"), (Vec2{176, 0}));
    EXPECT_EQ(ScreenX("Stage1"), -60);

    // Only x changes sign for a language read from right to left; the heights stay.
    data().setCurrentLanguage("arabic");
    RunFrames();
    EXPECT_EQ(fromFirst("ComingSoon"), (Vec2{-176, 0}));
    EXPECT_EQ(ScreenX("Stage1"), 60);
}

TEST_F(MapTabTest, ItsTabButtonGoesToTheLastUnlockedStageAndBack) {
    UseStages(60);
    // Forty records make Stage40 the last one unlocked, while the map opens on the active Stage34.
    // The first tap therefore goes to 40, and the next ones alternate.
    progress().stages.resize(40);
    progress().activeStoryStage = 33;
    Arrive();
    for (const char* stage : {"Stage40", "Stage34", "Stage40"}) {
        Tap("TabMap");
        RunSeconds(1);
        EXPECT_EQ(ScreenX(stage), 0) << stage;
    }
}

TEST_F(MapTabTest, TheGamepadCarriesTheMapAlong) {
    UseStages(60);
    Arrive();
    for (int column = 0; column < 8; ++column) {
        Press(PadButton::Right);
        RunSeconds(0.4f);
    }
    // Each press moves one column, which is three stages: eight presses from Stage1 give 1 + 8 * 3
    // = 25.
    EXPECT_EQ(focused(), "Stage25");
    EXPECT_EQ(ScreenX("Stage25"), 0);
}

class MapUnlockTest : public MainScreenTest {
protected:
    void SetUp() override {
        // MainScreenTest's own SetUp is passed over, so the tutorial is still unfinished and a
        // test can walk it to the step it needs.
        ShellTest::SetUp();
        WaitForIntro();
        progress().CompleteStage(0, 2, false);
        data().setAnimateNewStage(1);
    }
};

TEST_F(MapUnlockTest, TheNextStageOpensWhileTouchesWait) {
    Arrive();
    EXPECT_EQ(ButtonNamed("Stage2").state(), ButtonExtState::Disabled);
    EXPECT_FALSE(shell().touchesEnabled());
    Settle();
    EXPECT_EQ(ButtonNamed("Stage2").state(), ButtonExtState::Normal);
    EXPECT_EQ(ButtonNamed("Stage3").state(), ButtonExtState::Disabled);
    EXPECT_EQ(focused(), "Stage2");
    EXPECT_EQ(data().animateNewStage(), 0);
}

/// Another tab taken while the next stage opens ends the unlock, and the touches that it held come back with
/// it.
TEST_F(MapUnlockTest, ATabTakenWhileTheStageOpensGivesTheTouchesBack) {
    Arrive();
    // Without this the test would also pass if the unlock had never held the touches.
    ASSERT_FALSE(shell().touchesEnabled());
    Ref(shell().activeScreen()->node().Get<ScreenMainController>())
        ->SetActiveContent(ScreenMainController::Masks);
    RunSeconds(1);
    EXPECT_TRUE(shell().touchesEnabled());
    EXPECT_EQ(shell().touchLocks(), 0);
}

TEST_F(MapUnlockTest, AfterTheLastStageTheSignLightsUp) {
    // With a single stage, the index 1 to be opened has no button, so the sign takes the animation
    // instead.
    UseStages(1);
    Arrive();
    EXPECT_EQ(Find("ComingSoon").Get<Image>()->color(), Palette::Purple);
    RunSeconds(1);
    EXPECT_EQ(Find("ComingSoon").Get<Image>()->color(), Palette::Yellow);
}

TEST_F(MapUnlockTest, TheTutorialsSecondStageStartsAtOnceEvenWithoutAnOverlay) {
    while (data().tutorialStep() < TutorialStep::SecondStage)
        data().IncrementTutorialStep();
    Arrive();
    Settle();
    Tap("Stage2");
    EXPECT_EQ(shell().gameState(), GameState::Story);
    EXPECT_EQ(data().tutorialStep(), TutorialStep::UseShield);
}

} // namespace
} // namespace quillrun
