#pragma once

#include "core/StagesGenerator/StageSource.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillrun {

/// The text in which stages are drawn, one character a tile (docs/stages.md). Bad text throws a StageError
/// with the file, the line and the reason.
class StageText {
public:
    static std::vector<StageSource> Parse(std::string_view text, std::string_view file);

    /// For a text that holds exactly one grid, which then needs no `stage` line.
    static StageInfo ParseGrid(std::string_view text);

    /// Text that parses back to the same grid.
    static std::string Write(const StageSource& source);
};

} // namespace quillrun
