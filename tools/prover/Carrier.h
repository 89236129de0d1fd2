#pragma once

#include "core/StagesGenerator/LevelTileType.h"
#include "engine/Math/Vec2.h"

#include <map>

namespace quillrun {

/// A platform or a rotor: tiles that move as one, and take along a hero who lands on them. A pose counts the
/// cells that a platform has slid along its axis, or the clockwise quarter turns of a rotor.
struct Carrier {
    /// The hub, or one of the bricks, as the stage is drawn.
    Vec2i origin;
    /// Zero for a rotor.
    Vec2i axis = {};
    /// By their offsets from the origin in pose 0. A brick is a wall.
    std::map<Vec2i, LevelTileType> parts = {};
    int firstPose = 0;
    int lastPose = 3;

    bool turns() const { return axis == Vec2i{}; }
    /// A platform only passes through the poses between its ends.
    bool RestsIn(int pose) const { return turns() || pose == firstPose || pose == lastPose; }

    Vec2i CellOf(Vec2i offset, int pose) const;
    Vec2i OffsetOf(Vec2i cell, int pose) const;
    /// None where it has no part in that pose.
    LevelTileType TileAt(Vec2i cell, int pose) const;
    /// From the origin to the middle of the farthest part, in tiles.
    float radius() const;
};

} // namespace quillrun
