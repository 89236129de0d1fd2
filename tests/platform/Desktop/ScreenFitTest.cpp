/*
 * Checks where the game's screen lies in a window of a given size, and how large the window is at
 * first.
 */
#include "platform/Desktop/ScreenFit.h"

#include <gtest/gtest.h>

namespace quillrun {

TEST(ScreenFitTest, TheScreenIsCentredAndHeldBetweenItsTwoShapes) {
    // 1920 x 1080 is too wide, so the width is 1080 * 3 / 4 = 810 and the left edge (1920 - 810) /
    // 2 = 555.
    const struct {
        Vec2i window, topLeft, size;
    } cases[] = {{{486, 864}, {0, 0}, {486, 864}},
                 {{1920, 1080}, {555, 0}, {810, 1080}},
                 {{270, 1000}, {0, 200}, {270, 600}},
                 {{1, 1}, {0, 0}, {1, 1}}};
    for (const auto& [window, topLeft, size] : cases) {
        const ScreenFit fit = ScreenFit::InWindow(window);
        EXPECT_EQ(fit.topLeft, topLeft) << window.x;
        EXPECT_EQ(fit.size, size) << window.x;
        EXPECT_EQ(fit.ToScreen(topLeft.ToVec2()), (Vec2i{0, size.y}.ToVec2())) << window.x;
    }
}

TEST(ScreenFitTest, TheWindowOpensAtTheLargestWholeMultiple) {
    // 1040 / 288 allows three times 162 x 288; the multiple never falls below one.
    EXPECT_EQ(ScreenFit::FirstWindowSize({1920, 1040}), (Vec2i{486, 864}));
    EXPECT_EQ(ScreenFit::FirstWindowSize({400, 2000}), (Vec2i{324, 576}));
    EXPECT_EQ(ScreenFit::FirstWindowSize({0, -40}), (Vec2i{162, 288}));
}

} // namespace quillrun
