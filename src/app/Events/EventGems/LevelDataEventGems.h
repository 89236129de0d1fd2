#pragma once

#include "engine/Storage/Fields.h"

namespace quillrun {

/// One day's stage of the gems seeker.
struct LevelDataEventGems {
    /// Its day, from 0.
    int index = 0;
    /// Its layout among the gem stages.
    int stageIndex = 0;
    int colorsIndex = 0;
    int wallsIndex = 0;
    /// 1 clockwise, 2 counter-clockwise, else none.
    int rotateIndex = 0;
    /// 0 none, 1 left to right, 2 top to bottom, 3 both.
    int flipIndex = 0;
    bool claimed = false;
    bool completed = false;
    int gems = 0;

    QUILLRUN_FIELDS(index, stageIndex, colorsIndex, wallsIndex, rotateIndex, flipIndex, claimed, completed,
                    gems)
};

} // namespace quillrun
