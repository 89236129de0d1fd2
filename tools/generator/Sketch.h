#pragma once

#include "core/StagesGenerator/StageInfo.h"
#include "engine/Math/Vec2.h"

#include <map>
#include <span>

namespace quillrun {

/// Cells carved out of endless rock.
class Sketch {
public:
    using Cells = std::map<Vec2i, LevelTileType>;

    const Cells& cells() const { return _cells; }
    LevelTileType At(Vec2i cell) const;
    void Set(Vec2i cell, LevelTileType tile) { _cells[cell] = tile; }
    void Add(const Sketch& other);

    /// Whether a wall would remain between that cell and all that is carved, apart from the `joints`.
    bool HasRoomFor(Vec2i cell, std::span<const Vec2i> joints) const;
    /// How many of the other's cells lie just one wall away from these.
    int CountSharedWalls(const Sketch& other) const;

    /// With one wall all round.
    StageInfo ToStage() const;
    /// The width and height of that stage.
    Vec2i size() const;

private:
    /// The corners of the wall round the cells.
    std::pair<Vec2i, Vec2i> Bounds() const;

    Cells _cells;
};

} // namespace quillrun
