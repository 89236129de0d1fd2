#pragma once

#include <cstdint>

namespace quillrun {

/// The player's level, which follows from the sum of all arcade scores.
struct PlayerLevels {
    static constexpr int MaxLevel = 20;

    /// From 1.
    static int LevelAt(std::int64_t allScore);
    /// The share of the way from this level to the next; 1 at the top.
    static float Progress(int level, std::int64_t allScore);
};

} // namespace quillrun
