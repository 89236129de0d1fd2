/*
 * Opens a popup with buttons at known places and follows the focus as the pad and the stick move
 * it. The layout drawn at the fixture gives the expected answers, so moving a button there changes
 * the steps below.
 */
#include "tests/app/UI/Popups/TestPopup.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

class NavigationTest : public ShellTest {
protected:
    /// Opens a popup with these buttons:
    ///
    ///                 top
    ///     a   b   off   c   d   e
    ///       never     bottom
    void SetUp() override {
        ShellTest::SetUp();
        TestPopup::Open(diary, [](const PopupFrame& frame) {
            const auto add = [&](const char* name, float x, float y) {
                return AddIconButton(frame.content, name, "ui/icons/play").Pin(At::Center, x, y);
            };
            add("top", 8, 60);
            add("a", -60, 30)->setPriority(2);
            // Half a unit higher than its neighbours, yet it still counts as part of their row.
            add("b", -36, 30.5f)->setPriority(2);
            add("off", -12, 30)->setAvailable(false);
            add("c", 12, 30);
            add("d", 36, 30);
            add("e", 60, 30);
            add("never", -50, -30)->setPriority(-1);
            add("bottom", 10, -60);
        });
        Settle();
    }

    void PushStick(Vec2 direction) {
        platform.input().Send(PadAxisEvent{PadAxis::Horizontal, direction.x});
        platform.input().Send(PadAxisEvent{PadAxis::Vertical, direction.y});
    }

    TestPopup::Diary diary;
};

TEST_F(NavigationTest, TheFocusMovesWithinARowOrToTheNearestButtonOfTheNext) {
    using enum PadButton;
    EXPECT_EQ(focused(), "a");
    // Down from a passes over never, whose priority is negative. Up from bottom, at x 10, lands on
    // c at 12, and Left from there skips the unavailable off and reaches b.
    const std::pair<PadButton, const char*> steps[] = {{Left, "a"}, {Down, "bottom"}, {Right, "bottom"},
                                                       {Up, "c"},   {Left, "b"},      {R1, "b"},
                                                       {Up, "top"}, {Up, "top"},      {Down, "c"}};
    for (const auto& [key, expected] : steps) {
        Press(key);
        EXPECT_EQ(focused(), expected);
    }
}

TEST_F(NavigationTest, AHeldStickRepeatsEverFasterAndADiagonalMeansNothing) {
    PushStick({1, 1});
    RunSeconds(1);
    EXPECT_EQ(focused(), "a");

    std::vector<double> moves;
    const double start = Time::now();
    GameStateController::OnActiveButtonChanged.Subscribe(shell(),
                                                         [&] { moves.push_back(Time::now() - start); });
    PushStick({1, 0});
    RunSeconds(2);
    // Each wait is 0.6 of the one before: 0.6, 0.36 and 0.216 s. Four moves lead from a to e,
    // where the row ends, so no more follow in the 2 s.
    EXPECT_THAT(moves, testing::Pointwise(testing::DoubleNear(0.06), {0.0, 0.6, 0.96, 1.176}));
    GameStateController::OnActiveButtonChanged.Unsubscribe(shell());

    // Letting the stick go starts the waits over. The push to the left lasts 0.5 s, less than the
    // first wait of 0.6 s, so it makes a single move from e to d.
    PushStick({});
    RunSeconds(0.2f);
    PushStick({-1, 0});
    RunSeconds(0.5f);
    EXPECT_EQ(focused(), "d");
}

} // namespace
} // namespace quillrun
