#pragma once

#include "core/StagesGenerator/ArcadeSectionInfo.h"
#include "core/StagesGenerator/StageBytes.h"

namespace quillrun {

/// The sections of endless runs. Each list keeps its latest draws at the end, where they rest for a while.
class SectionDeck {
public:
    SectionDeck() = default;
    explicit SectionDeck(SectionLists lists) : _lists(std::move(lists)) {}

    /// Throws std::out_of_range for a section that does not exist.
    const TileArray& SectionData(const ArcadeSectionInfo& section) const;

    /// Draws from `fromIndex` on, leaving out the share `cooldownValue` of the list that was drawn last.
    ArcadeSectionInfo GetRandomArcadeSectionInfo(SectionType type, int fromIndex, float cooldownValue,
                                                 bool inverted, const RangeDraw& draw);

private:
    SectionLists _lists;
};

} // namespace quillrun
