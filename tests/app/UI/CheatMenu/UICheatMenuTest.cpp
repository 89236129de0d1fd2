/*
 * Runs the cheat menu's commands directly through Execute and checks what each leaves in the
 * settings, the save, the preferences and the text of its row. UICheatMenuTest opens the menu over
 * a started shell, and its helpers look the menu up afresh on each call, because several commands
 * close it or restart the game. One long test walks a table of commands within a single game, so
 * its cases share state and their order matters. CheatMenuOpeningTest starts without a menu and
 * opens it with taps instead.
 */
#include "app/Events/EventBoss/EventBoss.h"
#include "app/Events/EventSeason/EventSeason.h"
#include "app/Events/EventWord/EventWord.h"
#include "app/UI/CheatMenu/CheatMenuEvents.h"
#include "app/UI/CheatMenu/UICheatMenuController.h"
#include "app/UI/Shell/Game.h"
#include "core/Gameplay/GameplayController.h"
#include "engine/Input/Input.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Storage/Preferences.h"
#include "engine/Time/Time.h"
#include "engine/UI/ColorPicker.h"
#include "engine/UI/Slider.h"
#include "helpers/DeviceInfo/QvDeviceInfo.h"
#include "helpers/TimeManager/QvTimeManager.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

using enum UICheatMenuController::Command;

class UICheatMenuTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Set before the menu is made, so that the tests begin from a save past the tutorial.
        SavesManager::gameProgress().tutorialComplete = true;
        Instantiate(UICheatMenuTemplate);
        RunFrames(2);
    }

    static UICheatMenuController& menu() { return *Scene::Find<UICheatMenuController>(); }
    static CheatMenuSettings& settings() { return UICheatMenuController::settings(); }
    // Finds a row by its caption and returns its last localizable text, which holds the value. The
    // row must exist, as the pointer is not checked.
    static std::string Shown(std::string_view caption) {
        const Node* row = menu().node().Find(caption);
        return row->GetAllInChildren<TextLocalizable>().back()->text();
    }
};

TEST_F(UICheatMenuTest, EachSwitchKeepsItsRuleAndShowsItsState) {
    // Starting from normal speed, each press halves it, and the third returns from a quarter to
    // full speed.
    for (const char* speed : {"0.50", "0.25", "1.00"}) {
        menu().Execute(GameSpeed);
        EXPECT_EQ(Shown("Game speed"), speed);
    }
    EXPECT_EQ(Time::scale(), 1);

    menu().Execute(ChangePattern);
    EXPECT_EQ(settings().customWallsPatternIndex, 0) << "only with the custom pattern on";
    menu().Execute(CustomPattern);
    // Six presses with the custom pattern on bring the index round to 0 again.
    for (int step = 1; step <= 6; ++step)
        menu().Execute(ChangePattern);
    EXPECT_EQ(settings().customWallsPatternIndex, 0);

    menu().Execute(MultiTouch);
    menu().Execute(FastLanguage);
    EXPECT_TRUE(Engine::Local<Input>().multiTouchEnabled()) << "fast language needs multi-touch";
    menu().Execute(MultiTouch);
    // The two switches are tied: this press of multi-touch also drops fast language, and that row
    // is redrawn although its own command did not run.
    EXPECT_FALSE(settings().fastLanguage);
    EXPECT_EQ(Shown("Fast language"), "OFF");
}

TEST_F(UICheatMenuTest, TheMarkersAndCameraSwitchesAnnounceTheirChange) {
    int markers = 0;
    int camera = 0;
    // The counters are captured by reference and live only as long as this test body.
    CheatMenuEvents::OnDrawMarkersChanged.Subscribe(menu(), [&markers] { ++markers; });
    CheatMenuEvents::OnLogCameraPositionChanged.Subscribe(menu(), [&camera] { ++camera; });
    menu().Execute(CornerMarkers);
    EXPECT_TRUE(settings().drawCornerMarkers);
    EXPECT_EQ(Shown("Corner markers"), "ON");
    menu().Execute(LogCamera);
    menu().Execute(LogCamera);
    EXPECT_FALSE(settings().logCameraPosition);
    EXPECT_EQ(markers, 1);
    // Both presses count, the one that turns logging on and the one that turns it off.
    EXPECT_EQ(camera, 2);
}

TEST_F(UICheatMenuTest, TheStageStaysWithinTheStoryAndStartsThere) {
    // Going back stops at the first stage instead of wrapping to the last.
    for (int press = 0; press < 3; ++press)
        menu().Execute(StageBack);
    EXPECT_EQ(settings().stageIndex, 0);
    // Makes maxStage + 3 presses from stage 0: with a maxStage of 10 that is 13, three more than
    // needed, to show that the index stops at the end.
    for (int press = 0; press <= settings().maxStage + 2; ++press)
        menu().Execute(StageForward);
    EXPECT_EQ(settings().stageIndex, settings().maxStage);
    menu().Execute(StartStage);
    EXPECT_EQ(data().activeStoryStage(), settings().maxStage);
    EXPECT_TRUE(RunUntil([] { return shell().gameState() == GameState::Story; }));
    EXPECT_FALSE(settings().visible);
}

TEST_F(UICheatMenuTest, CurrencyIsAddedAtOnce) {
    const int coins = data().coinsCount();
    menu().Execute(Coins);
    EXPECT_EQ(data().coinsCount(), coins + 1000);
    // The row shows the new total, not the amount added.
    EXPECT_EQ(Shown("+1000 coins"), std::to_string(coins + 1000));
}

TEST_F(UICheatMenuTest, AResetStartsTheEventsAgainOverTheNewSave) {
    menu().Execute(WordOfTheDay);
    ASSERT_TRUE(EventWord::inProgress());
    menu().Execute(ResetLocalSaves);
    EXPECT_TRUE(RunUntil([] { return shell().gameState() == GameState::Logo; }));
    EXPECT_TRUE(EventWord::inProgress());
    // The save is asked for again after the reset, so the timestamp read here is the new save's
    // own.
    EXPECT_NE(SavesManager::gameProgress().eventWordState.ts, 0) << "the word began again in the new save";
}

TEST_F(UICheatMenuTest, AScreenshotThatCannotBeWrittenLeavesItsRowAsItWas) {
    shell().ChangeGameState(GameState::Story, ChangeScreenAnimation::None);
    ASSERT_TRUE(RunUntil([] { return GameplayController::Instance() != nullptr; }));
    // The menu is made again once the run exists, so the command acts during a story stage.
    Instantiate(UICheatMenuTemplate);
    RunFrames(2);
    // A folder stands where the picture would go.
    const std::filesystem::path picture =
        platform.dataFolder() /
        fmt::format("stage_{}_{}.png", data().activeStoryStage() + 1, QvTimeManager::UnixUtcNow());
    // The name holds the stage counted from one and the current UTC second, so stage index 0 at
    // second 500 gives stage_1_500.png. No frame may run between building the name and the
    // command, or the two could differ.
    std::filesystem::create_directory(picture);
    menu().Execute(Screenshot);
    EXPECT_TRUE(log.TakeError("cannot be written"));
    EXPECT_EQ(Shown("Screenshot"), "");
    std::filesystem::remove(picture);
    menu().Execute(Screenshot);
    EXPECT_EQ(Shown("Screenshot"), "OK");
}

TEST_F(UICheatMenuTest, EveryOtherCommandHasItsEffect) {
    // One row of the table: before prepares the state while the menu is open, and check runs two
    // frames after the command. An empty before is skipped.
    struct Case {
        UICheatMenuController::Command command;
        std::function<void()> before;
        std::function<void()> check;
    };
    const auto closed = [] { EXPECT_FALSE(Scene::Find<UICheatMenuController>()); };
    // These counts are taken once, ahead of the whole table, and the cases compare against them
    // plus one. A second case raising the same count would break the first sum.
    const int games = data().gamesPlayed();
    const int skipits = data().skipitsCount();
    const int packs = data().boosterPacksToOpen();
    // Filled by the before step of each event case with whether its event runs as the command
    // comes, and read by that case's check.
    bool running = false;
    // The cases run from top to bottom in one game. The two that wipe the save and the preferences
    // stand last, since the earlier checks rely on that data, and the very last also asks the
    // engine to quit.
    const std::vector<Case> cases{
        {CloseMenu,
         {},
         [&] {
             closed();
             EXPECT_FALSE(settings().visible);
         }},
        {GamesPlayed, {}, [&] { EXPECT_EQ(Shown("Games played +1"), std::to_string(games + 1)); }},
        {UnlimitedRevives,
         {},
         [] {
             EXPECT_EQ(Preferences::current().GetInt("unlimitedRevives"), 1);
             EXPECT_EQ(Shown("Unlimited revives"), "NO") << "nothing reads the stored switch";
         }},
        {CompleteTutorial, [] { SavesManager::gameProgress().tutorialComplete = false; },
         [] { EXPECT_TRUE(SavesManager::gameProgress().tutorialComplete); }},
        {Skipits, {}, [&] { EXPECT_EQ(data().skipitsCount(), skipits + 1); }},
        {LegendaryPack,
         {},
         [&] {
             EXPECT_EQ(data().boosterPacksToOpen(), packs + 1);
             EXPECT_EQ(SavesManager::gameProgress().boosterPacks.back(), BoosterPackType::Legendary);
         }},
        {PurchasesInfo, {}, closed},
        {MediationDebugger, {}, closed},
        {CreativeDebugger, {}, closed},
        {RegionSimulation, {}, [] { EXPECT_TRUE(Scene::Find<UICheatMenuController>()); }},
        {Freeze,
         {},
         [] {
             EXPECT_TRUE(settings().freezeGame);
             EXPECT_EQ(Shown("Freeze game"), "ON");
         }},
        {GameHud,
         {},
         [] {
             // The row tells the state of the HUD, not of the switch, so hidden reads as OFF.
             EXPECT_TRUE(settings().gameHudHidden);
             EXPECT_EQ(Shown("Game HUD"), "OFF");
         }},
        {BonusSections, [] { settings().bonusSections = 3; },
         [] {
             // 3 is the highest choice, and the next press wraps to 0, which the row shows as
             // DFLT.
             EXPECT_EQ(settings().bonusSections, 0);
             EXPECT_EQ(Shown("Bonus sections"), "DFLT");
         }},
        // Their debug starts and stops do nothing in this edition: only the label moves on, or a stop
        // closes the menu.
        {BossClash, [&] { running = EventBoss::inProgress(); },
         [&] {
             if (running)
                 return closed();
             EXPECT_EQ(settings().eventBossIndex, 0) << "from none to the first boss";
             EXPECT_EQ(Shown("Boss clash"), std::to_string(settings().eventBossIndex));
         }},
        {SeasonPass, [&] { running = EventSeason::inProgress(); },
         [&] { EXPECT_EQ(Shown("Season pass"), running ? "OFF" : "ON"); }},
        {ResetAllSaves, [] { SavesManager::gameProgress().coinsCount = 12'345; },
         [this] {
             EXPECT_TRUE(RunUntil([] { return shell().gameState() == GameState::Logo; }));
             // A new save may hold coins of its own, so the check is only that the marked amount
             // is gone.
             EXPECT_NE(SavesManager::gameProgress().coinsCount, 12'345);
         }},
        {ClearPreferences, [] { Preferences::current().SetInt("kept", 1); },
         [] {
             EXPECT_FALSE(Preferences::current().HasKey("kept"));
             EXPECT_TRUE(Engine::current().quitRequested());
         }},
    };
    for (const Case& test : cases) {
        // A failure then names the command by its enum number, as the loop's line is the same for
        // each case.
        SCOPED_TRACE(static_cast<int>(test.command));
        // Some commands close the menu or restart the game, so it is opened again for the next
        // case whenever it is missing.
        if (!Scene::Find<UICheatMenuController>()) {
            Instantiate(UICheatMenuTemplate);
            RunFrames(2);
        }
        if (test.before)
            test.before();
        menu().Execute(test.command);
        RunFrames(2);
        test.check();
    }
}

TEST_F(UICheatMenuTest, TheAdvertToolsAndTheSkipitAreHiddenAtOpening) {
    // Only the rows are hidden: Execute still carries out commands such as Skipits, as the table
    // above relies on.
    for (const char* caption : {"+1 skipit", "Mediation debugger", "Creative debugger", "Region simulation"})
        EXPECT_FALSE(menu().node().Find(caption)->active()) << caption;
}

TEST_F(UICheatMenuTest, APickedColourCountsOnlyWithCustomColoursOnAndKeepsThemOn) {
    int announced = 0;
    CheatMenuEvents::OnGameColorsChanged.Subscribe(menu(), [&announced] { ++announced; });
    auto* picker = menu().node().GetInChildren<ColorPicker>();
    // The first argument chooses the colour to set: 0 is the first wall colour and 2, further
    // down, the background.
    picker->onValueChanged.Raise(0, Color::White());
    EXPECT_NE(settings().wallsColor0, Color::White()) << "ignored while custom colours are off";

    menu().Execute(CustomColors);
    EXPECT_TRUE(settings().useCustomColors);
    picker->onValueChanged.Raise(2, Color::White());
    EXPECT_EQ(settings().bgColor, Color::White());
    // After a pick the row's value is blank. The next press ends with custom colours on and YES in
    // the row, and only the press after that turns them off.
    EXPECT_EQ(Shown("Use custom colours"), "");
    menu().Execute(CustomColors);
    EXPECT_TRUE(settings().useCustomColors) << "a picked colour turns them on rather than off";
    EXPECT_EQ(Shown("Use custom colours"), "YES");
    menu().Execute(CustomColors);
    EXPECT_FALSE(settings().useCustomColors);
    EXPECT_EQ(announced, 3);
}

TEST_F(UICheatMenuTest, TheSliderPicksAStageWithinTheStory) {
    auto* slider = menu().node().GetInChildren<Slider>();
    // The slider's value is a fraction of maxStage. At 0.5 the expected index comes from integer
    // division, so a maxStage of 9 gives stage 4.
    slider->onValueChanged.Raise(1);
    EXPECT_EQ(settings().stageIndex, settings().maxStage);
    slider->onValueChanged.Raise(0.5f);
    EXPECT_EQ(settings().stageIndex, settings().maxStage / 2);
}

/// Three quick presses at the top of the screen open the menu, and only in a game that allows it.
class CheatMenuOpeningTest : public EngineTest {
protected:
    void Launch(bool allowed) {
        StartGame({.cheatMenu = allowed});
        ASSERT_TRUE(RunUntil([] { return GameStateController::InstanceOrNull() != nullptr; }));
        RunSeconds(1);
        // Screen y grows upwards, so 0.95 of the height lies near the top edge: 950 on a screen
        // 1000 high.
        const Vec2 top{QvDeviceInfo::screenSize().x / 2, QvDeviceInfo::screenSize().y * 0.95f};
        for (int press = 0; press < 3; ++press) {
            platform.input().Tap(top);
            // The frames in between let each tap register as a press of its own.
            RunFrames(3);
        }
    }
};

TEST_F(CheatMenuOpeningTest, OnlyAGameStartedWithItOpensIt) {
    Launch(false);
    EXPECT_FALSE(Scene::Find<UICheatMenuController>());
    // The permission is given at start, so the second launch needs a fresh engine.
    RestartEngine();
    Launch(true);
    EXPECT_TRUE(Scene::Find<UICheatMenuController>());
}

} // namespace
} // namespace quillrun
