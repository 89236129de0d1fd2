#pragma once

#include "tools/baker/Sound/Score.h"

#include <vector>

namespace quillrun {

/// Plays a score into mono samples at the game's rate, scaled to the score's level. What rings on past the
/// end of a loop is folded onto its beginning, so that the joint cannot be heard. Throws a BakeError for a
/// clip that comes out silent or would clip.
std::vector<float> Synthesise(const Score& score);

} // namespace quillrun
