/*
 * Mirrors and turns a stage's grid, and takes enemies or one kind of tile out of it. The four grid
 * transforms share Rearranged, which moves each tile within its layer and passes its code through
 * the matching static remap, so that tiles with a facing turn along. Those remaps all go through
 * Reoriented and its Families table. Each method fills a new vector and assigns it last, so the
 * old grid stays readable meanwhile.
 */
#include "core/StagesGenerator/StageInfo.h"

#include <algorithm>
#include <array>

namespace quillrun {
namespace {

using enum LevelTileType;

/// The four facings of one tile in clockwise order, and where each goes in a left-right mirror.
struct Family {
    std::array<LevelTileType, 4> clockwise;
    // Indexes into `clockwise`: in the cannon family, right (1) maps to 3, which is left, while up
    // and down map to themselves.
    std::array<std::size_t, 4> mirrored;
};

constexpr std::array Families = {
    Family{{TramplinUR, TramplinDR, TramplinDL, TramplinUL}, {3, 2, 1, 0}},
    Family{{CannonUp, CannonRight, CannonDown, CannonLeft}, {0, 3, 2, 1}},
    Family{{BatUp, BatRight, BatDown, BatLeft}, {0, 3, 2, 1}},
};

/// Mirrors first, then turns clockwise.
LevelTileType Reoriented(LevelTileType tile, bool mirror, std::size_t quarterTurns) {
    // A vertical flip is a mirror plus two quarter turns: CannonUp stays at 0, then moves to 2,
    // CannonDown. CannonRight goes to 3, then (3 + 2) % 4 = 1, so it stays CannonRight.
    for (const Family& family : Families) {
        for (std::size_t facing = 0; facing < family.clockwise.size(); ++facing) {
            if (family.clockwise[facing] == tile) {
                const std::size_t start = mirror ? family.mirrored[facing] : facing;
                return family.clockwise[(start + quarterTurns) % family.clockwise.size()];
            }
        }
    }
    // A tile outside the families has no facing here and keeps its code.
    return tile;
}

/// `place` gives the new position, within its layer, of the tile at a column and row.
template <typename Place>
TileArray Rearranged(const StageInfo& stage, LevelTileType (*remap)(LevelTileType), Place place) {
    std::vector<LevelTileType> result = stage.tiles.ToVector();
    for (int layer = 0; layer < stage.layersCount(); ++layer) {
        for (int row = 0; row < stage.height; ++row) {
            for (int column = 0; column < stage.width; ++column) {
                // The layer's start is the same before and after a turn, because width times
                // height does not change.
                const int target = stage.IndexOf(0, 0, layer) + place(column, row);
                result[static_cast<std::size_t>(target)] = remap(stage.TileAt(column, row, layer));
            }
        }
    }
    return result;
}

} // namespace

void StageInfo::FlipHorizontal() {
    tiles = Rearranged(*this, HorizontalFlippedTile,
                       [this](int column, int row) { return IndexOf(width - 1 - column, row); });
}

void StageInfo::FlipVertical() {
    tiles = Rearranged(*this, VerticalFlippedTile,
                       [this](int column, int row) { return IndexOf(column, height - 1 - row); });
}

void StageInfo::RotateCW() {
    // The new grid is `height` wide, and the old row becomes the new column. In a grid 3 wide and
    // 2 high, the bottom right tile (2, 0) goes to 0, the bottom left.
    tiles = Rearranged(*this, RotatedTileCW,
                       [this](int column, int row) { return (width - 1 - column) * height + row; });
    // Must follow the rearranging, which still reads the old width and height.
    std::swap(width, height);
}

void StageInfo::RotateCCW() {
    tiles = Rearranged(*this, RotatedTileCCW,
                       [this](int column, int row) { return column * height + height - 1 - row; });
    std::swap(width, height);
}

// Clears every enemy first, then puts drawn ones back. A count above the number of enemies keeps
// them all, and a count of zero or less keeps none.
void StageInfo::KeepEnemies(int enemiesCount, const RangeDraw& draw) {
    std::vector<LevelTileType> result = tiles.ToVector();
    std::vector<int> removed;
    for (int cell = 0; cell < tiles.size(); ++cell) {
        if (const EnemyType enemy = GetEnemyType(tiles[cell]); enemy != EnemyType::None) {
            result[static_cast<std::size_t>(cell)] = enemy == EnemyType::Flying ? ColorTile : Wall;
            removed.push_back(cell);
        }
    }
    for (int kept = 0; kept < enemiesCount && !removed.empty(); ++kept) {
        // Draws a position in `removed`, not a cell. With enemies in cells 4, 9 and 15, a draw of
        // 1 restores cell 9 and leaves 4 and 15 for the next draw, so no enemy is chosen twice.
        const auto chosen = removed.begin() + draw(0, static_cast<int>(removed.size()));
        result[static_cast<std::size_t>(*chosen)] = tiles[*chosen];
        removed.erase(chosen);
    }
    tiles = std::move(result);
}

void StageInfo::RemoveTilesOfType(LevelTileType tileType) {
    // Unlike in KeepEnemies, a flying enemy leaves an empty cell here, not a ColorTile.
    const LevelTileType leftover = GetEnemyType(tileType) == EnemyType::InWall ? Wall : None;
    std::vector<LevelTileType> result = tiles.ToVector();
    std::ranges::replace(result, tileType, tileType == Star ? Coin : leftover);
    tiles = std::move(result);
}

LevelTileType StageInfo::HorizontalFlippedTile(LevelTileType tile) {
    return Reoriented(tile, true, 0);
}

LevelTileType StageInfo::VerticalFlippedTile(LevelTileType tile) {
    return Reoriented(tile, true, 2);
}

LevelTileType StageInfo::RotatedTileCW(LevelTileType tile) {
    return Reoriented(tile, false, 1);
}

LevelTileType StageInfo::RotatedTileCCW(LevelTileType tile) {
    return Reoriented(tile, false, 3);
}

// KeepEnemies and RemoveTilesOfType both rely on this list: an enemy tile that is not in it counts
// as plain scenery.
EnemyType StageInfo::GetEnemyType(LevelTileType tile) {
    switch (tile) {
    case BatRight:
    case BatLeft:
    case BatUp:
    case BatDown: return EnemyType::Flying;
    case Spikes:
    case MSpikes:
    case CannonLeft:
    case CannonRight:
    case CannonUp:
    case CannonDown:
    case Fish: return EnemyType::InWall;
    default: return EnemyType::None;
    }
}

} // namespace quillrun
