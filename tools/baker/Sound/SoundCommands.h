/*
 * Declares the commands for scores; false means the arguments do not fit.
 */
#pragma once

#include "tools/baker/Command.h"

namespace quillrun {

bool RunSounds(Arguments arguments);
bool RunWaves(Arguments arguments);

} // namespace quillrun
