#pragma once

#include "engine/Core/Ref.h"
#include "engine/Math/Vec2.h"

#include <vector>

namespace quillrun {

class WallController;

/// One straight row for a wall snake to slide through.
struct SnakeLine {
    /// The wall that the snake comes out of.
    Ref<WallController> firstBrick;
    /// For each tile after it: 1 where it is open, 0 for a brick.
    std::vector<int> gaps;
    Vec2 direction;
};

} // namespace quillrun
