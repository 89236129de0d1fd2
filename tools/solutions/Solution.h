#pragma once

#include "core/Interfaces/Gesture.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillrun {

/// A swipe, made when so many frames have passed since the run began.
struct TimedSwipe {
    int frame = 0;
    Gesture gesture = Gesture::None;

    bool operator==(const TimedSwipe&) const = default;
};

/// The swipes that win a stage, in the order of time.
struct Solution {
    static constexpr int FramesPerSecond = 60;
    /// The gates have closed by then, and the HUD takes touches.
    static constexpr int FirstFrame = 2 * FramesPerSecond;
    /// A finger needs this many frames to go down, move and lift.
    static constexpr int LeastGap = 4;

    std::vector<TimedSwipe> swipes;

    /// Reads "120R 145U". Throws std::invalid_argument.
    static Solution Parse(std::string_view text);
    std::string ToString() const;

    /// Whether the swipes keep to FirstFrame and LeastGap.
    bool playable() const;

    bool operator==(const Solution&) const = default;
};

} // namespace quillrun
