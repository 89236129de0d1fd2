/*
 * Looks up sections and draws random ones. A draw moves the section to the end of its list, so the
 * list order itself records what was drawn lately. A returned index therefore holds only until the
 * next draw of that type.
 */
#include "core/StagesGenerator/SectionDeck.h"

#include "core/StagesGenerator/StageError.h"

namespace quillrun {

const TileArray& SectionDeck::SectionData(const ArcadeSectionInfo& section) const {
    return _lists.at(static_cast<std::size_t>(section.type)).at(static_cast<std::size_t>(section.index));
}

ArcadeSectionInfo SectionDeck::GetRandomArcadeSectionInfo(SectionType type, int fromIndex,
                                                          float cooldownValue, bool inverted,
                                                          const RangeDraw& draw) {
    std::vector<TileArray>& list = _lists.at(static_cast<std::size_t>(type));
    const int count = static_cast<int>(list.size());
    if (fromIndex >= count) {
        throw StageError(fmt::format("no {} section to draw from index {} on", ToString(type), fromIndex));
    }
    // Rounds down: 10 sections at 0.25 rest 2, so draws stay below index 8. If `fromIndex` is 8 or
    // 9, the range is empty and the draw gives `fromIndex` itself, which the check above keeps
    // inside the list.
    const int resting = static_cast<int>(static_cast<float>(count) * cooldownValue);
    const auto drawn = list.begin() + draw(fromIndex, count - resting);
    // Drawing index 3 of 10 shifts 4 to 9 down by one and puts the drawn section at 9, the index
    // returned. Sections below `fromIndex` keep their places.
    std::rotate(drawn, drawn + 1, list.end());
    return {type, count - 1, inverted};
}

} // namespace quillrun
