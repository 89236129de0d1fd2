/*
 * Derives the level and the progress within it from one table of score thresholds.
 */
#include "app/Data/PlayerLevels.h"

#include <algorithm>
#include <array>

namespace quillrun {
namespace {

// Entry i is the score at which level i + 1 begins. The binary search needs the values in
// ascending order.
constexpr std::array<std::int64_t, PlayerLevels::MaxLevel> LevelTargets = {
    0,      1000,   3600,   8670,   17458,   31738,   54015,   87802,   138000,  211415,
    317460, 469104, 684163, 987038, 1411063, 2001669, 2820643, 3951851, 5508926, 7645579};

} // namespace

int PlayerLevels::LevelAt(std::int64_t allScore) {
    // Counts the thresholds reached: a score of 1000 has passed two, so it is level 2. A negative
    // score passes none and is raised to 1.
    return std::max(
        1, static_cast<int>(std::ranges::upper_bound(LevelTargets, allScore) - LevelTargets.begin()));
}

float PlayerLevels::Progress(int level, std::int64_t allScore) {
    if (level >= MaxLevel)
        return 1;
    const int next = std::max(level, 1);
    const std::int64_t from = LevelTargets[next - 1];
    const std::int64_t to = LevelTargets[next];
    // Level 2 at a score of 2300 gives (2300 - 1000) / (3600 - 1000) = 0.5. The clamp keeps a
    // score outside the level within 0 to 1.
    return static_cast<float>(std::clamp(allScore, from, to) - from) / static_cast<float>(to - from);
}

} // namespace quillrun
