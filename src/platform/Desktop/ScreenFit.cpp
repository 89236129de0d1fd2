/*
 * Fits the game's screen into a window by integer arithmetic, and picks the first window's size.
 */
#include "platform/Desktop/ScreenFit.h"

#include <algorithm>

namespace quillrun {
namespace {

constexpr Vec2i Narrowest{9, 20};
constexpr Vec2i Widest{3, 4};

} // namespace

ScreenFit ScreenFit::InWindow(Vec2i windowSize) {
    // A 1920x1080 window gives a width of 1080 * 3 / 4 = 810 at full height, with the left edge at
    // 555. The floor of 1 keeps the size positive even for an empty window.
    const Vec2i size{std::max(1, std::min(windowSize.x, windowSize.y * Widest.x / Widest.y)),
                     std::max(1, std::min(windowSize.y, windowSize.x * Narrowest.y / Narrowest.x))};
    return {.topLeft = {(windowSize.x - size.x) / 2, (windowSize.y - size.y) / 2}, .size = size};
}

Vec2i ScreenFit::FirstWindowSize(Vec2i room) {
    // Room of 1920x1080 fits 11 times across but 3 times down, so the window is 486x864. Too
    // little room still gives one whole multiple.
    return ReferenceSize * std::max(1, std::min(room.x / ReferenceSize.x, room.y / ReferenceSize.y));
}

} // namespace quillrun
