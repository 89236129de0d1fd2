/*
 * Declares the commands for sprites; false means the arguments do not fit.
 */
#pragma once

#include "tools/baker/Command.h"

namespace quillrun {

bool RunAtlas(Arguments arguments);
bool RunSheet(Arguments arguments);
bool RunIcons(Arguments arguments);

} // namespace quillrun
