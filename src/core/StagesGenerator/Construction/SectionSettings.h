#pragma once

#include "core/StagesGenerator/TileArray.h"

namespace quillrun {

/// One grid to be built: a whole stage, or a section of an endless run.
struct SectionSettings {
    TileArray tiles;
    /// The set of walls; see WallPrefab.
    int wallsIndex = 0;
    bool inverted = false;
    bool removeEnemies = false;
    int width = 0;
    int height = 0;
    /// Has more coins, and walls that are closed at its ends.
    bool bonusSection = false;
};

} // namespace quillrun
