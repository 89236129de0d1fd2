#pragma once

#include "tools/harness/RunHarness.h"
#include "tools/solutions/Solution.h"

#include <optional>

namespace quillrun {

/// Makes the swipes in a run that has just begun, each `shift` frames late, and lets the last one end. It
/// stops early when the hero dies.
void Replay(RunHarness& harness, const Solution& solution, int shift = 0);

/// Why a solution cannot be relied on to win a stage; nothing when it can. It is played a frame early, on
/// time and a frame late, each on another seed and the last two on objects that have been used before. A
/// story run has to take every star and dot as well.
std::optional<std::string> FindFlaw(GameplayType mode, const StageInfo& stage, const Solution& solution);

} // namespace quillrun
