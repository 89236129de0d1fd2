/*
 * Turns the wall codes of the grid into wall objects that know which of their eight neighbours are
 * rock. AddWalls chooses the cells, PlaceWall creates the object for the code, and
 * CalculateNeighboursForIndex reads the surroundings from _tiles, both to leave out enclosed walls
 * and to set up the placed ones. A bonus door also gets a hall whose walls lie outside the grid.
 */
#include "core/StagesGenerator/Construction/SectionBuilder.h"

#include "core/GameObjects/Walls/WallController.h"
#include "core/Gameplay/GameplayController.h"
#include "core/StagesGenerator/Construction/StageConstructor.h"

namespace quillrun {

namespace {

using Tile = LevelTileType;

/// In tiles, from a bonus door to the zone beside the main path.
constexpr int BonusHallLength = 114;

bool HasWallObject(Tile tile) {
    return tile == Tile::Wall || tile == Tile::Spikes || tile == Tile::MSpikes || tile == Tile::BonusWall;
}

// The centre entry is never filled in and stays None, so a count of one means that all eight
// around it are rock.
bool IsEnclosed(const WallNeighbours& neighbours) {
    return std::ranges::count(neighbours.codes, Tile::None) == 1;
}

} // namespace

bool SectionBuilder::IsTileWall(LevelTileType tile) {
    using enum LevelTileType;
    // These count as rock for their neighbours, but AddWalls places nothing for them.
    constexpr std::array Others = {WallEmpty,   RotationCW,  RotationCCW, SnakeEnter1, SnakeExit1,
                                   SnakeEnter2, SnakeExit2,  SnakeEnter3, SnakeExit3,  SnakeEnter4,
                                   SnakeExit4,  SnakeEnter5, SnakeExit5,  SnakeEnter6, SnakeExit6};
    return HasWallObject(tile) || std::ranges::find(Others, tile) != Others.end();
}

// Nothing can reach a wall inside the rock. Only a Color run needs it, to hide the picture.
void SectionBuilder::AddWalls() {
    const bool keepEnclosed = gc().gameplayType() == GameplayType::Color;
    for (int cell = 0; cell < cellCount(); ++cell)
        if (HasWallObject(_tiles[cell]) && (keepEnclosed || !IsEnclosed(CalculateNeighboursForIndex(cell))))
            if (WallController* wall = PlaceWall(cell))
                HandToRotor(cell, *wall);
    // Cleared only after the loop, because the neighbours of later walls are read from these
    // codes.
    std::ranges::replace_if(_tiles, HasWallObject, Tile::None);
}

WallController* SectionBuilder::PlaceWall(int cell) const {
    WallController* wall = nullptr;
    switch (_tiles[cell]) {
    case Tile::Wall: wall = &Place(WallPrefab(_settings.wallsIndex), cell); break;
    case Tile::Spikes: wall = &Place(SpikesPrefab, cell); break;
    case Tile::BonusWall: wall = &Place(BonusWheelsPrefab, cell); break;
    case Tile::MSpikes: wall = PlacePopOutBlock(cell); break;
    default: break;
    }
    if (wall) {
        wall->setNeighbours(CalculateNeighboursForIndex(cell));
        wall->Reset();
    }
    return wall;
}

WallNeighbours SectionBuilder::CalculateNeighboursForIndex(int cell) const {
    const int column = ColumnOf(cell);
    const bool openEnded = _constructor->_endlessMode && !_settings.bonusSection;
    const bool atSide = column == 0 || column == _settings.width - 1;
    WallNeighbours neighbours;
    for (int dy = -1; dy <= 1; ++dy) {
        // Beyond the top or bottom of a closed grid the edge row stands in for the row outside: a
        // wall in row 0 finds its own code below it, so the rock seems to go on. In an open-ended
        // section that outer row stays None except at the sides, which leaves the walls next to it
        // open.
        const int row = std::clamp(RowOf(cell) + dy, 0, _settings.height - 1);
        const bool inNextSection = openEnded && row != RowOf(cell) + dy;
        for (int dx = -1; dx <= 1; ++dx) {
            const bool beyondSide = column + dx < 0 || column + dx >= _settings.width;
            // Of the next section only the side walls are known.
            if (beyondSide || (inNextSection && atSide && dx == 0))
                neighbours.At(dx, dy) = Tile::Wall;
            else if (!inNextSection && (dx != 0 || dy != 0))
                neighbours.At(dx, dy) = WallCodeAt(column + dx, row);
        }
    }
    return neighbours;
}

LevelTileType SectionBuilder::WallCodeAt(int column, int row) const {
    const Tile tile = _tiles[CellAt(column, row)];
    return IsTileWall(tile) ? tile : Tile::None;
}

void SectionBuilder::AddBonusHall(int doorCell) const {
    const auto addWall = [&](Vec2 position, const WallNeighbours& neighbours) {
        WallController& wall = WallPrefab(_settings.wallsIndex).Place(parent(), position);
        wall.setNeighbours(neighbours);
        wall.Reset();
    };
    const Vec2 outwards = ColumnOf(doorCell) == 0 ? Direction::Left : Direction::Right;
    // Starts one tile beyond the door, so the door's own column is left to the grid. Each step
    // adds one wall above and one below the floor, 228 in all.
    for (int step = 1; step <= BonusHallLength; ++step) {
        const Vec2 floor = PositionOf(doorCell) + outwards * (TileSize * static_cast<float>(step));
        addWall(floor + Direction::Up * TileSize, WallNeighbours::WallsAt({3, 5, 6, 7, 8}));
        addWall(floor + Direction::Down * TileSize, WallNeighbours::WallsAt({0, 1, 2, 3, 5}));
    }
}

} // namespace quillrun
