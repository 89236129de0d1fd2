/*
 * Taps the top left corner of the screen while the overlay button is elsewhere, hidden or there,
 * and checks whether an alert opens.
 */
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

using OverlayButtonTest = EngineTest;

TEST_F(OverlayButtonTest, OpensTheMenuOnlyFromTheCornerWhereItIsShown) {
    const Vec2 screen = platform.display().screenSize().ToVec2();
    const auto tapLeftCorner = [&] {
        // Screen y counts upwards, so this is 20 pixels in from the top left corner.
        platform.input().Tap(Vec2{20, screen.y - 20});
        RunFrames(3);
        return platform.alerts().anyOpen();
    };
    GamesService& service = platform.gamesService();
    service.ShowOverlayButton(OverlayCorner::TopRight);
    EXPECT_FALSE(tapLeftCorner());
    service.ShowOverlayButton(OverlayCorner::TopLeft);
    service.HideOverlayButton();
    EXPECT_FALSE(tapLeftCorner());

    RestartEngine();
    // Uses the service taken before the restart.
    service.ShowOverlayButton(OverlayCorner::TopLeft);
    EXPECT_TRUE(tapLeftCorner());
}

} // namespace
} // namespace quillrun
