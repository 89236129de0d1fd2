#pragma once

#include <algorithm>
#include <vector>

namespace quillrun {

/// A zone's entry in a list of the tuning, whose last entry serves all later zones.
template <class T>
const T& ForZone(const std::vector<T>& values, int zoneIndex) {
    return values.at(std::min<std::size_t>(zoneIndex, values.size() - 1));
}

} // namespace quillrun
