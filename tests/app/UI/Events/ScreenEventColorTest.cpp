#include "app/Events/EventColor/EventColor.h"
#include "app/UI/Events/EventColor/ScreenEventColorController.h"
#include "app/UI/Kit/GameScreen.h"
#include "app/UI/Kit/ScreenMaskController.h"
#include "app/UI/Main/Events/NodeEventCell.h"
#include "app/UI/Main/Events/SubScreenEventsController.h"
#include "app/UI/Main/ScreenMainController.h"
#include "helpers/Localization/TextLocalizable.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

/// An hour into a colour quest of two days, at noon UTC on 28 December 2026.
constexpr double ColorRunning = 1'798'290'000 + 2 * 86'400;
constexpr int Day = 86'400;

class ScreenEventColorTest : public ShellTest {
protected:
    ScreenEventColorTest() : ShellTest(ColorRunning) {}

    void SetUp() override {
        ShellTest::SetUp();
        SavesManager::gameProgress().tutorialComplete = true;
        ASSERT_TRUE(EventColor::inProgress());
        ASSERT_GE(stages().size(), 3U);
    }

    void OpenScreen() {
        shell().ChangeGameState(GameState::EventColor, ChangeScreenAnimation::None);
        Settle();
        ASSERT_EQ(shell().gameState(), GameState::EventColor);
    }

    static std::vector<LevelDataEventColor>& stages() {
        return SavesManager::gameProgress().eventColorState.stages;
    }
    static void WinFirst(int count) {
        for (LevelDataEventColor& stage : stages())
            stage.completed = stage.index < count;
    }
    static Node& Screen() { return shell().activeScreen()->node(); }
    static ScreenEventColorController& Controller() { return *Screen().Get<ScreenEventColorController>(); }
    static ButtonExt& Action() { return *Screen().Find("EventAction")->Get<ButtonExt>(); }
    static bool Shows(std::string_view name) {
        const Node* node = Screen().Find(name);
        return node && node->active();
    }
    static std::string TimeHeader() {
        return Screen().Find("TimeLine")->GetInChildren<TextLocalizable>()->localizableKey();
    }
    static int QuestsCompleted() {
        for (const AchievementProgressData& progress : SavesManager::gameProgress().achievementsProgress)
            if (progress.type == AchievementType::CompleteColorQuest)
                return progress.value;
        return 0;
    }
};

/// Won stages show their pictures, the next one is lit, and the rest wait behind locks.
TEST_F(ScreenEventColorTest, TheGridShowsWonStagesTheNextToPlayAndLocks) {
    WinFirst(2);
    OpenScreen();
    const auto& cells = Controller().cells();
    ASSERT_EQ(cells.size(), stages().size());
    for (std::size_t index = 0; index < cells.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(cells[index]->hasPicture(), index < 2);
        EXPECT_EQ(cells[index]->selected(), index == 2);
    }
    EXPECT_EQ(Controller().selectedCellIndex(), 2);
    EXPECT_EQ(cells[0]->image().material().GetColor(Material::FirstInk),
              EventColor::ColorsForLevel(stages()[0]).imageBg);
    EXPECT_EQ(Action().label()->localizableKey(), "str.play");
    EXPECT_TRUE(Shows("Close"));
    Tap("Stage");
    EXPECT_EQ(SavesManager::gameProgress().eventColorState.attempts, 1) << "a tap on a stage plays the next";
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::Color; }));
}

/// A series won in full keeps its header and its chest when the time runs out before Complete.
TEST_F(ScreenEventColorTest, AFullSeriesIsPaidEvenOnceItsTimeIsOver) {
    WinFirst(static_cast<int>(stages().size()));
    platform.clock().Advance(2 * Day);
    OpenScreen();
    ASSERT_TRUE(EventColor::timeIsOver());
    EXPECT_EQ(TimeHeader(), "str.youWon");
    EXPECT_FALSE(Shows("Close"));
    EXPECT_FALSE(Shows("Lives"));
    EXPECT_EQ(Action().label()->localizableKey(), "str.complete");
    Tap("EventAction");
    EXPECT_EQ(QuestsCompleted(), 1);
    RunSeconds(1);
    EXPECT_EQ(shell().gameState(), GameState::EventColor) << "the chest comes first";
    CollectChest();
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::MainMenu; }));
}

/// Running out of time holds the player for Complete; a clock set back afterwards lets the quest run on
/// instead of holding the player before a Complete that cannot complete.
TEST_F(ScreenEventColorTest, AClockSetBackAfterTheEndReturnsTheScreenToPlay) {
    WinFirst(1);
    OpenScreen();
    platform.clock().Advance(2 * Day);
    RunFrames(2);
    ASSERT_EQ(TimeHeader(), "str.timeIsOver");
    EXPECT_FALSE(Controller().cells()[1]->selected());
    Press(Key::Escape);
    RunSeconds(1);
    EXPECT_EQ(shell().gameState(), GameState::EventColor) << "the back button is refused";

    platform.clock().Advance(-Day);
    RunFrames(2);
    EXPECT_TRUE(EventColor::inProgress());
    EXPECT_EQ(TimeHeader(), "str.timeRemaining");
    EXPECT_TRUE(Shows("Close"));
    EXPECT_TRUE(Shows("Lives"));
    EXPECT_TRUE(Controller().cells()[1]->selected());
    EXPECT_EQ(Action().label()->localizableKey(), "str.play");

    platform.clock().Advance(Day);
    RunFrames(2);
    Tap("EventAction");
    EXPECT_TRUE(SavesManager::gameProgress().eventColorState.completed);
    EXPECT_EQ(QuestsCompleted(), 0);
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::MainMenu; }));
}

/// The picture of a won stage, and then back to the quest.
TEST_F(ScreenEventColorTest, TheWinPopupShowsTheUncoveredPictureAndLeadsBackToTheQuest) {
    EventColor::StartActiveStage(false);
    EventColor::CompleteActiveStage(true);
    shell().ChangeGameState(GameState::MainMenu, ChangeScreenAnimation::None);
    Settle();
    shell().ShowEventColorWinPopup();
    RunFrames(2);
    Node& popup = *shell().topPopup();
    ASSERT_EQ(popup.name(), "PopupEventColorWin");
    // The cheer comes in from the right and Continue from the left, with its sound, while the picture fades
    // in: all of it with the backdrop.
    EXPECT_GT(popup.Find("HeaderBlock")->anchoredPosition().x, 0);
    EXPECT_LT(popup.Find("HintBlock")->anchoredPosition().x, 0);
    EXPECT_GT(popup.Find("Picture")->Get<Image>()->alpha(), 0);
    EXPECT_LT(popup.Find("Picture")->Get<Image>()->alpha(), 0.5f);
    EXPECT_EQ(platform.audio().CountPlayed("ui/picture_win"), 1);
    // Its frame springs out of a line once the screen is dim.
    const Ref<Node> panel = popup.Find("Panel");
    RunSeconds(ScreenMaskController::FadeInSeconds + 0.05f);
    EXPECT_LT(panel->size().y, 10);
    Settle();
    RunSeconds(0.3f);
    EXPECT_GT(panel->size().y, 100);
    EXPECT_EQ(popup.Find("HeaderBlock")->anchoredPosition().x, 0);
    EXPECT_EQ(popup.Find("HintBlock")->anchoredPosition().x, 0);
    EXPECT_EQ(popup.Find("Picture")->Get<Image>()->alpha(), 1);
    EXPECT_EQ(platform.audio().CountPlayed("ui/picture_win"), 1);
    EXPECT_EQ(popup.Find("Picture")->Get<Image>()->sprite(), EventColor::ImageSpriteForLevel(stages()[0]));
    EXPECT_TRUE(popup.GetInChildren<TextLocalizable>()->localizableKey().starts_with("str.congratulation."));
    Press(Key::Escape);
    Press(Key::Escape);
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::EventColor; }));
    Settle();
    EXPECT_TRUE(Controller().cells()[0]->hasPicture());
}

/// The quest's cell in the events tab counts the lives left, and a life comes back while the list is open.
TEST_F(ScreenEventColorTest, TheEventsListCellCountsTheLivesThatComeBack) {
    EventColorState& color = SavesManager::gameProgress().eventColorState;
    color.attempts = EventColor::attemptsMax();
    color.attemptTimestamp = static_cast<int>(platform.clock().utcNow()) -
                             EventColor::Settings::Instance().attemptRestoreCooldown + 2;
    data().activeTab = ScreenMainController::Events;
    shell().ChangeGameState(GameState::MainMenu, ChangeScreenAnimation::None);
    RunFrames(2);
    const auto& cells = Ref(shell().subScreen()->Get<SubScreenEventsController>())->cells();
    const auto cell = std::ranges::find_if(
        cells, [](const Ref<NodeEventCell>& each) { return each->eventId() == GameState::EventColor; });
    ASSERT_NE(cell, cells.end());
    const Node& lives = *(*cell)->content().Find("Lives");
    ASSERT_TRUE(lives.active());
    EXPECT_EQ(lives.GetInChildren<TextLocalizable>()->text(), "0");
    ASSERT_TRUE(RunUntil([&] { return lives.GetInChildren<TextLocalizable>()->text() == "1"; }, 4));
    EXPECT_EQ(color.attempts, EventColor::attemptsMax() - 1);
}

} // namespace
} // namespace quillrun
