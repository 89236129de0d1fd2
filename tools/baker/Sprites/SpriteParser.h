#pragma once

#include "engine/Render/SpriteArt.h"

#include <filesystem>

namespace quillrun {

/// Reads the text of a .sprites file (docs/sprites.md). Names are as the file gives them, without its path.
/// Throws a BakeError with a line for each faulty sprite; `file` is only for those messages.
std::vector<SpriteArt> ParseSprites(std::string_view text, const std::filesystem::path& file);

} // namespace quillrun
