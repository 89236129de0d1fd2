#pragma once

#include "tools/stages/Proving.h"

namespace quillrun {

/// The lists that store no solutions. Each holds its grids to their rules and proves that none traps the
/// hero.
Tally CheckSections(const ProvingOptions& options);
Tally CheckColor(const ProvingOptions& options);
Tally CheckSnake(const ProvingOptions& options);
/// The puzzles also have to come in the order of the swipes that they take.
Tally CheckGems(const ProvingOptions& options);

} // namespace quillrun
