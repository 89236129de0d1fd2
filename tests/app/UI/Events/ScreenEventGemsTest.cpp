/*
 * Checks the gems event screen by writing stage progress straight into the save, opening the
 * screen, and reading back cells, sounds and the progress bar as time is run forward. The fixture
 * starts the clock on the event's last day, so each test finds the event in progress. Two of the
 * tests leave just the last stage unclaimed and never tap: opening the screen is what sets the
 * claim off. The claimed total in the event's state marks that moment, and the visible effects are
 * timed from it.
 */
#include "app/Events/EventGems/EventGems.h"
#include "app/UI/Events/EventGems/ScreenEventGemsController.h"
#include "app/UI/Kit/GameScreen.h"
#include "app/UI/Kit/ProgressBar.h"
#include "engine/UI/Image.h"
#include "helpers/Settings/Palette.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

/// The last day of a gems seeker that began 47 hours after noon UTC on 26 December 2026.
constexpr double GemsLastDay = 1'798'290'000 + 169'200 + 6 * 86'400 + 3600;

class ScreenEventGemsTest : public ShellTest {
protected:
    // Six full days and one hour after the start, so the clock stands an hour into the seventh
    // day.
    ScreenEventGemsTest() : ShellTest(GemsLastDay) {}

    void SetUp() override {
        ShellTest::SetUp();
        SavesManager::gameProgress().tutorialComplete = true;
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against an
        // event that is not in progress.
        ASSERT_TRUE(EventGems::inProgress());
    }

    // Returns a reference into the save, so edits change what the screen reads; make them before
    // opening it.
    static std::vector<LevelDataEventGems>& stages() {
        return SavesManager::gameProgress().eventGemsState.stages;
    }
    // Dereferences without a check, so call it only while the gems screen is the active one.
    static ScreenEventGemsController& Screen() {
        return *shell().activeScreen()->node().Get<ScreenEventGemsController>();
    }
};

/// Every stage is won, and the last one's gems wait: claiming it moves the selection past the last cell.
TEST_F(ScreenEventGemsTest, ClaimingTheLastStageKeepsTheSelectionOnItsCellAndStoresTheGemsAtOnce) {
    for (LevelDataEventGems& stage : stages())
        stage.completed = stage.claimed = true;
    stages().back().claimed = false;
    // Taken before the claim, so the later comparison also shows that claiming left the target
    // unchanged.
    const int all = EventGems::gemsTarget();
    shell().ChangeGameState(GameState::EventGems);
    ASSERT_TRUE(RunUntil([] { return EventGems::claimedGemsCount() == EventGems::gemsTarget(); }, 3));
    EXPECT_EQ(EventGems::claimedGemsCount(), all);
    EXPECT_EQ(Screen().cells().back()->state(), CellEventGemsStage::State::Claimed);
    RunSeconds(2);
    EXPECT_EQ(Screen().selectedCellIndex(), static_cast<int>(stages().size()) - 1);
    EXPECT_EQ(platform.audio().CountPlayed("ui/claim"), 1);
    EXPECT_EQ(platform.audio().CountPlayed("ui/gem"), stages().back().gems) << "each gem sounds as it lands";
    EXPECT_TRUE(Screen().eventFinished()) << "a full series waits for Finish";
}

/// A cell's card, badge and line share the colour of its state, whatever the state.
TEST_F(ScreenEventGemsTest, EveryStateTintsTheWholeCell) {
    using State = CellEventGemsStage::State;
    shell().ChangeGameState(GameState::EventGems, ChangeScreenAnimation::None);
    Settle();
    ASSERT_EQ(shell().gameState(), GameState::EventGems);
    ASSERT_GE(Screen().cells().size(), 2u);
    CellEventGemsStage& cell = *Screen().cells()[1];
    // Both images must exist before they are bound to references; the loop then watches these same
    // two objects through every state.
    ASSERT_TRUE(cell.node().Get<Image>() && cell.node().Find("Line")->GetInChildren<Image>());
    const Image& card = *cell.node().Get<Image>();
    const Image& line = *cell.node().Find("Line")->GetInChildren<Image>();
    const struct {
        State state;
        Color color;
    } cases[] = {
        {State::Locked, Palette::Purple},  {State::Disabled, Palette::Purple},
        {State::Enabled, Palette::Yellow}, {State::Completed, Palette::Yellow},
        {State::Claimed, Palette::Yellow},
    };
    for (const auto& [state, color] : cases) {
        SCOPED_TRACE(static_cast<int>(state));
        cell.UpdateState(state);
        EXPECT_EQ(card.color(), color);
        EXPECT_EQ(line.color(), color);
    }
}

/// The count follows each gem as it lands, and the bar moves once, a second after the claim.
TEST_F(ScreenEventGemsTest, TheBarFillsOnceASecondAfterTheClaimWhileTheCountFollowsEachGem) {
    for (LevelDataEventGems& stage : stages())
        stage.completed = stage.claimed = true;
    stages().back().claimed = false;
    // Two gems: both have landed while the bar still fills.
    stages().back().gems = 2;
    // Summed after the last stage's gems were changed, so the stored total matches the stages. If
    // the others held 30, all would be 32, before 30 and the bar would start at 30/32 = 0.9375.
    int all = 0;
    for (const LevelDataEventGems& stage : stages())
        all += stage.gems;
    SavesManager::gameProgress().eventGemsState.allGemsCount = all;
    const int before = all - 2;
    shell().ChangeGameState(GameState::EventGems);
    ASSERT_TRUE(RunUntil([] { return EventGems::claimedGemsCount() == EventGems::gemsTarget(); }, 3));
    const ProgressBar& bar = *Screen().node().Find("Progress")->GetInChildren<ProgressBar>();
    // Without the casts, integer division would give 0.
    const float from = static_cast<float>(before) / static_cast<float>(all);

    // Just short of the second; the next two waits reach about 1.15 and 1.55 seconds after the
    // claim, mid-fill and full.
    RunSeconds(0.95f);
    EXPECT_FLOAT_EQ(bar.fillAmount(), from);
    EXPECT_EQ(bar.back().parameters(), (TextParams{before, all}));
    RunSeconds(0.2f);
    EXPECT_EQ(bar.front().parameters(), (TextParams{all, all})) << "both gems have landed";
    EXPECT_GT(bar.fillAmount(), from);
    EXPECT_LT(bar.fillAmount(), 1) << "still filling";
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 1);
    EXPECT_EQ(bar.back().parameters(), (TextParams{all, all}));
}

} // namespace
} // namespace quillrun
