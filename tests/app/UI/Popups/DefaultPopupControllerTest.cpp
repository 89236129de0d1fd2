/*
 * Opens small test popups on the shell and steps through their entrance, rest and exit to check
 * motion, touches and closing. The popups write their hooks into the fixture's diary, which a test
 * clears to look at the later hooks alone. A reference kept to a popup turns empty once the popup
 * is destroyed, which is how the tests tell closed from gone.
 */
#include "app/UI/Kit/GameScreen.h"
#include "engine/UI/Canvas.h"
#include "tests/app/UI/Popups/TestPopup.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DefaultPopupControllerTest : public ShellTest {
protected:
    TestPopup::Diary diary;
};

TEST_F(DefaultPopupControllerTest, RowsFlyInFromAlternateSidesAndComeToRestInThePanel) {
    Ref<Node> panel;
    std::vector<Ref<Node>> rows;
    TestPopup::Open(diary, [&](const PopupFrame& frame) {
        panel = frame.panel;
        for (int i = 0; i < 4; ++i)
            rows.push_back(AddBox(frame.panel, 50, 20));
        rows[1]->SetActive(false);
    });
    // The resting places have to be laid out and read before the entrance moves anything, as they
    // are what the end is compared with.
    Layouts::Flush();
    const Rect panelAtRest = panel->worldRect();
    const Vec2 rowAtRest = rows[3]->position();

    RunSeconds(0.28f);
    EXPECT_EQ(panel->size(), (Vec2{162, 2}));
    // Sides alternate over the active rows only: with row 1 off, rows 0, 2 and 3 are the first,
    // second and third to fly, so they stand at 162, -162 and 162.
    EXPECT_EQ(rows[0]->position().x, 162);
    EXPECT_EQ(rows[2]->position().x, -162);
    EXPECT_EQ(rows[3]->position().x, 162);

    RunSeconds(0.35f);
    EXPECT_FALSE(shell().touchesEnabled());
    // This makes 0.28 + 0.35 + 0.12 = 0.75 seconds, when the entrance is over; at 0.63 touches
    // were still held.
    RunSeconds(0.12f);
    EXPECT_TRUE(shell().touchesEnabled());
    EXPECT_THAT(diary, ElementsAre("shown"));
    EXPECT_EQ(panel->worldRect(), panelAtRest);
    EXPECT_EQ(rows[3]->position(), rowAtRest);
    EXPECT_EQ(rows[3]->parent(), panel.get());
}

TEST_F(DefaultPopupControllerTest, TheBackButtonAndATapOutsideCloseTheTopPopupOnlyWhenItIsReady) {
    const auto lower = TestPopup::Open(diary);
    const auto upper = TestPopup::Open(diary);
    // Five frames leave the popup still entering, so the press must be ignored.
    RunFrames(5);
    Press(Key::Escape);
    EXPECT_FALSE(upper->closed());
    Settle();
    EXPECT_GT(upper->node().Get<Canvas>()->sortingOrder(), lower->node().Get<Canvas>()->sortingOrder());

    Press(PadButton::B);
    EXPECT_EQ(shell().topPopup(), &lower->node());
    Settle();
    EXPECT_FALSE(upper);

    lower->closable = false;
    Press(Key::Escape);
    Tap("Outside");
    EXPECT_FALSE(lower->closed());
    lower->closable = true;
    Tap("Outside");
    EXPECT_TRUE(lower->closed());
}

TEST_F(DefaultPopupControllerTest, ItClosesOnceAndLeavesTouchesEnabledWheneverItIsClosed) {
    for (const int framesOpen : {0, 1, 15, 24, 60}) {
        for (const bool hasPanel : {true, false}) {
            SCOPED_TRACE(fmt::format("{} frames, panel: {}", framesOpen, hasPanel));
            const auto popup = TestPopup::Open(diary, [&](const PopupFrame& frame) {
                AddText(frame.panel, "str.play");
                if (!hasPanel)
                    frame.panel->Destroy();
            });
            RunFrames(framesOpen);
            // Drops any "shown" written so far; two calls to Close must then leave a single
            // "hidden".
            diary.clear();
            popup->Close();
            popup->Close();
            Settle();
            EXPECT_THAT(diary, ElementsAre("hidden"));
            EXPECT_FALSE(popup);
            EXPECT_FALSE(shell().hasScreenOverlay());
        }
    }
}

/// A popup destroyed in the middle of its entrance, as a change of state does, or of its exit gives the
/// touches back with it, and none is left held.
TEST_F(DefaultPopupControllerTest, APopupDestroyedWhileItMovesGivesTheTouchesBackWithIt) {
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "on its way out" : "on its way in");
        const auto popup = TestPopup::Open(diary);
        // Ten frames and the five below fall inside the entrance; sixty let it finish, so the five
        // then fall in the exit.
        RunFrames(closing ? 60 : 10);
        if (closing)
            popup->Close();
        RunFrames(5);
        ASSERT_FALSE(shell().touchesEnabled());
        if (closing)
            popup->node().Destroy();
        else
            shell().ChangeGameState(GameState::Logo);
        RunFrames(2);
        EXPECT_FALSE(popup);
        EXPECT_TRUE(shell().touchesEnabled());
        EXPECT_EQ(shell().touchLocks(), 0);
    }
}

TEST_F(DefaultPopupControllerTest, AChangeToTheSameMenuOnlyDestroysThePopupsWithoutTheirHooks) {
    const Ref<GameScreen> screen = shell().activeScreen();
    const auto popup = TestPopup::Open(diary);
    Settle();
    diary.clear();
    // The screen outlives the change because the menu is the same, while the popup goes without
    // writing "hidden".
    shell().ChangeGameState(GameState::Logo);
    RunSeconds(1);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(screen);
    EXPECT_THAT(diary, IsEmpty());
}

} // namespace
} // namespace quillrun
