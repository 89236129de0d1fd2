#pragma once

#include "engine/Math/Saturating.h"

namespace quillrun {

/// Times come from saves and tuning values, so nothing here overflows. A stamp in the future has 0 seconds
/// behind it: a clock that is set back delays a reward, and no more.
constexpr int SecondsSince(int stamp, int now) {
    return std::max(0, Saturated(std::int64_t{now} - stamp));
}

/// Of a wait that began at `stamp`; 0 once it is over.
constexpr int SecondsLeft(int stamp, int wait, int now) {
    return SecondsSince(SecondsSince(stamp, now), wait);
}

/// Both cut off the fraction of a second.
constexpr int MinutesToSeconds(float minutes) {
    return static_cast<int>(std::clamp(minutes * 60, -2e9f, 2e9f));
}

constexpr int HoursToSeconds(float hours) {
    return static_cast<int>(std::clamp(hours * 3600, -2e9f, 2e9f));
}

} // namespace quillrun
