#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

namespace quillrun {

/// A pool to draw from: `first` and every number after it that is less than `end`.
inline std::vector<int> Indexes(int end, int first = 0) {
    std::vector<int> indexes(std::max(end - first, 0));
    std::iota(indexes.begin(), indexes.end(), first);
    return indexes;
}

constexpr bool IsIndex(int index, std::ptrdiff_t count) {
    return index >= 0 && index < count;
}

} // namespace quillrun
