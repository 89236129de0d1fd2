#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace quillrun {

/// Cuts a list that a save brought to the most items that play makes of it. A bound of 0 comes from tuning
/// that is missing, which makes nothing and so cuts nothing.
template <class List>
void CutToMost(List& list, int most) {
    if (most > 0 && std::ssize(list) > most)
        list.resize(static_cast<std::size_t>(most));
}

/// Holds at 0 or more the counts that play only ever raises from 0, such as balances and lives spent.
inline void HoldAboveZero(std::initializer_list<int*> counts) {
    for (int* count : counts)
        *count = std::max(*count, 0);
}

} // namespace quillrun
