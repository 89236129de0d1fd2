#pragma once

#include "engine/Storage/Fields.h"

namespace quillrun {

/// One stage of the colour quest's series.
struct LevelDataEventColor {
    /// Its place in the series.
    int index = 0;
    /// Its picture in the occurrence's pack.
    int spriteIndex = 0;
    /// Its layout among the colour stages.
    int stageIndex = 0;
    int colorsIndex = 0;
    int wallsIndex = 0;
    /// 0 none, 1 left to right, 2 top to bottom, 3 both.
    int flipIndex = 0;
    /// 0 none, 1 clockwise, 2 counter-clockwise.
    int rotateIndex = 0;
    /// Chooses the enemies.
    int randomSeed = 0;
    bool completed = false;

    QUILLRUN_FIELDS(index, spriteIndex, stageIndex, colorsIndex, wallsIndex, flipIndex, rotateIndex,
                    randomSeed, completed)
};

} // namespace quillrun
