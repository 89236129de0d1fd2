#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quillrun {

/// The kinds of section from which endless runs are stacked. Each kind has a list of its own.
enum class SectionType : std::uint8_t {
    Begin,
    Easy,
    Spikes,
    Bats,
    Cannons,
    Fishes,
    Platforms,
    Trampolines,
    Hard,
    Portals,
    BonusEnter,
    /// The Pipe bonus zone.
    BonusRun,
    Snake,
    Tutorial,
    /// The Saws bonus zone.
    BonusPipes,
    BonusSnakes,
    Count,
};

inline constexpr auto SectionTypeCount = static_cast<std::size_t>(SectionType::Count);

/// In tiles. The height is limited by the one byte that stores a section's length.
inline constexpr int SectionWidth = 13;
inline constexpr int MaxSectionHeight = 19;

inline constexpr std::array<std::string_view, SectionTypeCount> SectionTypeNames = {
    "Begin", "Easy",    "Spikes",     "Bats",     "Cannons", "Fishes",   "Platforms",  "Trampolines",
    "Hard",  "Portals", "BonusEnter", "BonusRun", "Snake",   "Tutorial", "BonusPipes", "BonusSnakes"};

constexpr std::string_view ToString(SectionType type) {
    return SectionTypeNames.at(static_cast<std::size_t>(type));
}

} // namespace quillrun
