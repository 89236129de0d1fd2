#pragma once

#include "core/StagesGenerator/SectionType.h"
#include "core/StagesGenerator/StageInfo.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillrun {

/// A grid as its author wrote it, and where, so that a later check can point at it.
struct StageSource {
    std::string name = {};
    /// Set for the sections of endless runs only.
    std::optional<SectionType> section = {};
    StageInfo stage = {};
    std::string file = {};
    int line = 1;
};

/// Values that text grids and TMX maps spell alike. Each gives nothing for a text that is not such a value.
std::optional<std::uint8_t> ParseStageByte(std::string_view text);
std::optional<SectionType> ParseSectionType(std::string_view name);

} // namespace quillrun
