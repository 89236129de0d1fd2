/*
 * Spawns a section's snake trigger with its path points, and bombs.
 */
#include "core/StagesGenerator/Construction/SectionBuilder.h"

#include "core/GameObjects/Bosses/BombController.h"
#include "core/GameObjects/Snakes/SnakeTrigger.h"

namespace quillrun {

void SectionBuilder::ProcessNewSnakes() {
    using Tile = LevelTileType;
    const std::optional<int> triggerCell = LastCellWith(Tile::SnakeTrigger);
    if (!triggerCell)
        return;
    SnakeTrigger& trigger = Spawn(SnakeTriggerPrefab, *triggerCell);
    // The points are added in this order, the trigger's own cell last. A point code that the grid
    // lacks is skipped.
    for (const Tile point : {Tile::SnakePoint1, Tile::SnakePoint2, Tile::SnakeTrigger})
        if (const std::optional<int> cell = LastCellWith(point))
            trigger.AddPoint(PositionOf(*cell));
}

void SectionBuilder::AddBomb(int cell) {
    Spawn(BombPrefab, cell);
}

} // namespace quillrun
