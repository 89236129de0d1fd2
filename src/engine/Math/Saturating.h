#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quillrun {

/// The sum, or the nearest value that an int can hold. For counters that come from a file.
constexpr int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

} // namespace quillrun
