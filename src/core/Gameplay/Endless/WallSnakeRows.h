#pragma once

#include "core/GameObjects/WallSnakes/SnakeLine.h"

namespace quillrun {

/// Finds the open tiles in the row of a section, whose middle column is at `centre`, as a snake that moves
/// along `direction` meets them. A row with none has no first brick.
SnakeLine MeasureSnakeLine(Vec2 centre, Vec2 direction);

/// Draws the rows of an Arcade zone's wall snake, which winds to and fro up the sections that begin at
/// `start`.
std::vector<SnakeLine> DrawWallSnakeRows(Vec2 start, int zoneIndex);

} // namespace quillrun
