#pragma once

#include "engine/Math/Vec2.h"

namespace quillrun {

/// In world units.
inline constexpr float TileSize = 0.12f;
inline constexpr float TileHalfSize = 0.06f;

namespace Direction {
inline constexpr Vec2 Up{0, 1};
inline constexpr Vec2 Left{-1, 0};
inline constexpr Vec2 Right{1, 0};
inline constexpr Vec2 Down{0, -1};
} // namespace Direction

} // namespace quillrun
