#pragma once

#include "core/StagesGenerator/TileArray.h"

#include <cstdint>
#include <functional>

namespace quillrun {

/// Draws an integer in [from, below), or `from` when that range is empty.
using RangeDraw = std::function<int(int from, int below)>;

/// Where an enemy sits, which decides what is left in its cell once it is taken out.
enum class EnemyType { None, Flying, InWall };

/// One stage: layers of tile codes, each stored row by row from the bottom left. Layer 0 is the maze, and a
/// run may lay one other layer over it. Every transform writes a new array and leaves other copies as they
/// were.
struct StageInfo {
    /// The stage's place in its list.
    int index = 0;
    int width = 0;
    int height = 0;
    TileArray tiles = {};
    /// Hundredths of a world unit a second; 0 for a stage without lava.
    std::uint8_t lavaSpeed = 0;

    int layersCount() const { return width * height == 0 ? 0 : tiles.size() / (width * height); }
    int IndexOf(int column, int row, int layer = 0) const { return (layer * height + row) * width + column; }
    LevelTileType TileAt(int column, int row, int layer = 0) const {
        return tiles[IndexOf(column, row, layer)];
    }

    void FlipHorizontal();
    void FlipVertical();
    void RotateCW();
    void RotateCCW();

    /// Takes out all but `enemiesCount` enemies of a colour stage. The draws alone decide which stay.
    void KeepEnemies(int enemiesCount, const RangeDraw& draw);

    /// Stars leave a coin, enemies in a wall leave the wall, and anything else an empty cell.
    void RemoveTilesOfType(LevelTileType tileType);

    /// Trampolines, cannons and bats turn with the grid. Platforms, portals and teeth keep their codes.
    static LevelTileType HorizontalFlippedTile(LevelTileType tile);
    static LevelTileType VerticalFlippedTile(LevelTileType tile);
    static LevelTileType RotatedTileCW(LevelTileType tile);
    static LevelTileType RotatedTileCCW(LevelTileType tile);
    static EnemyType GetEnemyType(LevelTileType tile);

    bool operator==(const StageInfo&) const = default;
};

} // namespace quillrun
