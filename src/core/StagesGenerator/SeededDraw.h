#pragma once

#include "core/StagesGenerator/StageInfo.h"
#include "engine/Core/Random.h"

namespace quillrun {

/// Draws that follow from the seed alone and leave the game's generator as it was: `stage.KeepEnemies(4,
/// SeededDraw(seed))`.
inline RangeDraw SeededDraw(int seed) {
    return [stream = RandomStream(seed)](int from, int below) mutable { return stream.Range(from, below); };
}

} // namespace quillrun
