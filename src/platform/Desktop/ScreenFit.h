#pragma once

#include "engine/Math/Vec2.h"

namespace quillrun {

/// Where the game's screen lies in the window: centred, and held between 9:20 and 3:4.
struct ScreenFit {
    /// The window's smallest size; it opens at a whole multiple of this.
    static constexpr Vec2i ReferenceSize{162, 288};

    /// In window pixels, y down.
    Vec2i topLeft;
    Vec2i size;

    static ScreenFit InWindow(Vec2i windowSize);
    /// The size of a new window on a desktop with this much room.
    static Vec2i FirstWindowSize(Vec2i room);

    /// From window pixels, y down, to screen pixels, y up.
    Vec2 ToScreen(Vec2 point) const {
        return {point.x - topLeft.ToVec2().x, (topLeft + size).ToVec2().y - point.y};
    }
};

} // namespace quillrun
