#pragma once

#include "core/StagesGenerator/StageSource.h"

#include <string_view>

namespace quillrun {

/// Reads a TMX map whose layers list one XML element a tile, with the tile codes as ids. The layer properties
/// "lavaSpeed" and "section" stand for the headers of a text grid. Throws a StageError for a bad map.
StageSource ParseStageInfo(std::string_view xml, std::string_view file);

} // namespace quillrun
