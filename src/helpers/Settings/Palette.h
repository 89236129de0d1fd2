#pragma once

#include "engine/Math/Color.h"

namespace quillrun {

/// The inks that the game is drawn in, on a black ground.
struct Palette {
    /// The hero, rewards, what can be pressed.
    static constexpr Color Yellow = Color::FromBytes(255, 246, 0);
    /// Structure: frames, inactive tabs, locked things.
    static constexpr Color Purple = Color::FromBytes(176, 84, 255);
    /// Danger in a run; timers and "done" in menus.
    static constexpr Color Green = Color::FromBytes(0, 255, 170);
    static constexpr Color Freeze = Color::FromBytes(150, 225, 255);
    /// The grades of packs and chests.
    static constexpr Color Rare = Color::FromBytes(64, 160, 255);
    static constexpr Color Epic = Color::FromBytes(255, 72, 176);
    static constexpr Color Legendary = Color::FromBytes(255, 140, 32);
    /// Body text.
    static constexpr Color Paper = Color::FromBytes(240, 236, 224);
    /// Fills behind rows.
    static constexpr Color Panel = Color::FromBytes(22, 16, 38);
};

} // namespace quillrun
