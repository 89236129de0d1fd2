#pragma once

#include "engine/Text/PixelFont.h"
#include "tools/baker/Command.h"

#include <filesystem>

namespace quillrun {

/// Reads a .font file (docs/texts.md) and composes its accented letters. Throws a BakeError for a bad line.
PixelFont ParseFont(std::string_view source, const std::filesystem::path& file);

bool RunFonts(Arguments arguments);

} // namespace quillrun
