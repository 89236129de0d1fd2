#pragma once

#include "core/StagesGenerator/LevelTileType.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillrun {

/// How a tile is written in a stage source. There are more tiles than characters, so the rare ones have no
/// symbol until a grid lends them one.
struct LegendEntry {
    LevelTileType type;
    std::string_view name;
    std::optional<char> symbol = std::nullopt;
};

/// Every named tile, by ascending code.
std::span<const LegendEntry> TileLegend();

/// The tile's name, or its code in decimal when it has none.
std::string ToString(LevelTileType type);

} // namespace quillrun
