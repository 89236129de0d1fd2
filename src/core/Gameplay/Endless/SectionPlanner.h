#pragma once

#include "core/Interfaces/BonusZoneType.h"
#include "core/StagesGenerator/ArcadeSectionInfo.h"

#include <array>
#include <string_view>
#include <vector>

namespace quillrun {

/// What the next regular section should be instead of a random one. The first that is set is served.
struct SectionRequests {
    /// Stays set until the snake has been started.
    bool wallSnake = false;
    bool platforms = false;
    bool trampolines = false;
    bool portals = false;
    bool bonusDoor = false;
};

/// Chooses the sections of an endless run, in the order in which they are built. After a short opening the
/// main path repeats a cycle: a zone's start, its regular sections, its exit, and the flight to the next. A
/// bonus zone interrupts the cycle, and leads into a new one that holds what was left of the zone.
class SectionPlanner {
public:
    /// The first zone has the length of the tuning.
    SectionPlanner();

    static int SectionsCountInZone(int zoneIndex);

    /// Six weights with colons between them: easy sections, the four kinds of hazard, hard sections.
    void SetChances(std::string_view chances);
    /// Deals the four kinds of hazard to their weights anew.
    void ShuffleHazards();
    SectionRequests& requests() { return _requests; }

    /// Fetch the section's tiles before the next call.
    ArcadeSectionInfo CalculateNextGameSection();
    /// Moves on by one section. A cycle that begins now is as long as this zone's.
    void Advance(int zoneIndex);
    void BeginBonusZone(BonusZoneType type, int innerSections);

    /// Of the next section in its cycle: negative in the opening, 0 for a zone's start.
    int position() const { return _mapSectionsCount; }
    /// How many sections the next one lies past the zone's exit; negative before it.
    int pastZoneExit() const { return _mapSectionsCount - _mapSectionsInZone; }
    bool generatingBonusSections() const { return _bonusZone != BonusZoneType::Undefined; }
    /// Whether the next section has the walls of the bonus zones.
    bool usesBonusWalls() const;

private:
    static constexpr int OpeningSections = 3;

    ArcadeSectionInfo NextBonusSection() const;
    ArcadeSectionInfo NextRegularSection();

    SectionRequests _requests;
    std::array<SectionType, 6> _mapSectionIndexes;
    /// Each place of `_mapSectionIndexes`, as often as its weight.
    std::vector<int> _zoneSectionsChances;
    int _mapSectionsCount = -OpeningSections;
    int _mapSectionsInZone;

    BonusZoneType _bonusZone = BonusZoneType::Undefined;
    int _bonusSectionsCount = 0;
    int _bonusSectionsInZone = 0;
};

} // namespace quillrun
