#pragma once

#include "core/StagesGenerator/LevelTileType.h"
#include "engine/Math/Vec2.h"

#include <array>
#include <optional>
#include <utility>

namespace quillrun {

/// The four codes of one kind of object, each with the way that it faces.
using DirectedTiles = std::array<std::pair<LevelTileType, Vec2>, 4>;

/// Nothing for a code of another kind.
constexpr std::optional<Vec2> DirectionOf(LevelTileType tile, const DirectedTiles& kind) {
    for (const auto& [code, direction] : kind)
        if (code == tile)
            return direction;
    return std::nullopt;
}

} // namespace quillrun
