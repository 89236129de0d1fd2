#pragma once

#include "core/Gameplay/GameplayType.h"
#include "tools/prover/Route.h"
#include "tools/solutions/Solution.h"

namespace quillrun {

/// The timed swipes for a route, or where the search gave up.
struct Timing {
    std::optional<Solution> solution;
    /// The stop that no attempt got safely away from.
    Vec2i stuckAt = {};
};

/// Times a route by playing it in the real run, on the thread's engine, over and over from the start. It
/// keeps a person's pace, waits only where it must, and accepts nothing that fails a few frames earlier or
/// later. `stage` is what the mode is handed, and `maze` what the mode makes of it. The route must end at
/// rest or win the run.
Timing FindTiming(GameplayType mode, const StageInfo& stage, const Maze& maze, const Route& route);

} // namespace quillrun
