#pragma once

#include "core/StagesGenerator/LevelTileType.h"

#include <array>

namespace quillrun {

/// The codes of the walls around a cell, row by row from the lower left; None where the cell is open.
struct WallNeighbours {
    std::array<LevelTileType, 9> codes{};

    /// Plain wall at each of these places of `codes`.
    static constexpr WallNeighbours WallsAt(std::initializer_list<int> places) {
        WallNeighbours neighbours;
        for (const int place : places)
            neighbours.codes[place] = LevelTileType::Wall;
        return neighbours;
    }

    /// Each offset is -1, 0 or 1.
    constexpr LevelTileType& At(int dx, int dy) { return codes[(dy + 1) * 3 + dx + 1]; }
    constexpr LevelTileType At(int dx, int dy) const { return codes[(dy + 1) * 3 + dx + 1]; }
    constexpr bool HasWall(int dx, int dy) const { return At(dx, dy) != LevelTileType::None; }
};

} // namespace quillrun
