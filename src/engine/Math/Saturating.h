#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quillrun {

/// The nearest value that an int can hold.
constexpr int Saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// For counters that come from a file.
constexpr int SaturatingAdd(int a, int b) {
    return Saturated(std::int64_t{a} + b);
}

} // namespace quillrun
