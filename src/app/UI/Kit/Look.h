#pragma once

#include "helpers/Settings/Palette.h"

namespace quillrun {

/// The measures and shades that make all screens look alike. Lengths are UI units.
struct Look {
    /// Kept free along the screen's edges.
    static constexpr float Margin = 6;
    /// Between neighbours.
    static constexpr float Gap = 4;
    /// The least height of whatever is pressed.
    static constexpr float TouchSize = 18;
    static constexpr float ButtonHeight = 20;
    static constexpr float PanelWidth = 150;
    /// Of a button, bar or row that no layout gives a width.
    static constexpr float LooseWidth = 100;

    /// Secondary text.
    static constexpr Color Muted = Color::FromBytes(164, 148, 196);
    /// Whatever is switched off, and quiet lines.
    static constexpr Color Dim = Color::FromBytes(88, 60, 136);
    /// Text and icons on a bright fill.
    static constexpr Color Ink = Color::FromBytes(14, 8, 26);
};

/// The sorting orders of the canvases, from the bottom.
struct SortingOrder {
    static constexpr int SubScreen = 0;
    static constexpr int Screen = 1;
    /// The lowest; each further popup is raised above the last.
    static constexpr int Popup = 2;
    static constexpr int Tutorial = 100;
    static constexpr int RewardFlight = 110;
    static constexpr int Transition = 120;
    static constexpr int TouchBlock = 130;
};

} // namespace quillrun
