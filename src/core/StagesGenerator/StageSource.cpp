/*
 * Turns short texts into stage bytes and section types, giving nothing unless the whole text
 * matches.
 */
#include "core/StagesGenerator/StageSource.h"

#include <charconv>

namespace quillrun {

std::optional<std::uint8_t> ParseStageByte(std::string_view text) {
    std::uint8_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Refuses "256" as out of range, "7x" because parsing stops early, and an empty text.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

std::optional<SectionType> ParseSectionType(std::string_view name) {
    const auto* found = std::ranges::find(SectionTypeNames, name);
    if (found == SectionTypeNames.end()) {
        return std::nullopt;
    }
    // Works because the names stand in the order of the enum's values.
    return static_cast<SectionType>(found - SectionTypeNames.begin());
}

} // namespace quillrun
