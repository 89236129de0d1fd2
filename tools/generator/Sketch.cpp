/*
 * Keeps carved cells in a sparse map, where a cell without an entry is rock, so coordinates may
 * run negative and digging needs no size beforehand. Set and Add check nothing; whoever digs asks
 * HasRoomFor first. ToStage finally lays the cells out as a full grid.
 */
#include "tools/generator/Sketch.h"

#include "tools/prover/TileKinds.h"

namespace quillrun {

LevelTileType Sketch::At(Vec2i cell) const {
    const auto found = _cells.find(cell);
    return found == _cells.end() ? LevelTileType::Wall : found->second;
}

// Where both have a cell, the other's tile wins.
void Sketch::Add(const Sketch& other) {
    for (const auto& [cell, tile] : other._cells)
        Set(cell, tile);
}

// Looks at the cell itself and its eight neighbours, diagonals too. For (5, 5), a carved (6, 6)
// refuses it unless it is a joint, while (7, 5) leaves a wall between.
bool Sketch::HasRoomFor(Vec2i cell, std::span<const Vec2i> joints) const {
    for (const int x : {-1, 0, 1})
        for (const int y : {-1, 0, 1})
            if (const Vec2i near = cell + Vec2i{x, y};
                _cells.contains(near) && std::ranges::count(joints, near) == 0)
                return false;
    return true;
}

int Sketch::CountSharedWalls(const Sketch& other) const {
    int count = 0;
    // A cell counts once for each side that matches, so one lying between two carved neighbours
    // adds 2.
    for (const auto& [cell, tile] : other._cells)
        for (const Gesture side : Swipes)
            count += _cells.contains(cell + StepOf(side) * 2) ? 1 : 0;
    return count;
}

std::pair<Vec2i, Vec2i> Sketch::Bounds() const {
    // Needs at least one cell.
    Vec2i low = _cells.begin()->first;
    Vec2i high = low;
    for (const auto& [cell, tile] : _cells) {
        // A lone cell at (4, 7) gives the corners (3, 6) and (5, 8), a stage of 3 by 3.
        low = {std::min(low.x, cell.x - 1), std::min(low.y, cell.y - 1)};
        high = {std::max(high.x, cell.x + 1), std::max(high.y, cell.y + 1)};
    }
    return {low, high};
}

Vec2i Sketch::size() const {
    const auto [low, high] = Bounds();
    return high - low + Vec2i{1, 1};
}

StageInfo Sketch::ToStage() const {
    const auto [low, high] = Bounds();
    std::vector<LevelTileType> tiles;
    // Goes row by row from the lowest y, both corners included.
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x)
            tiles.push_back(At({x, y}));
    return {.width = high.x - low.x + 1, .height = high.y - low.y + 1, .tiles = std::move(tiles)};
}

} // namespace quillrun
