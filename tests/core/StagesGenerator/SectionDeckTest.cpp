/*
 * Draws from a deck of ten numbered sections with a fixed choice in place of chance, so the order
 * is exact.
 */
#include "core/StagesGenerator/SectionDeck.h"

#include "core/StagesGenerator/StageError.h"

#include <gmock/gmock.h>

namespace quillrun {
namespace {

TEST(SectionDeck, ADrawnSectionRestsUntilOthersHaveBeenDrawn) {
    SectionLists lists;
    for (int code = 0; code < 10; ++code) {
        lists[1].emplace_back(std::vector{static_cast<LevelTileType>(code)});
    }
    SectionDeck deck(lists);
    // Always takes the last section on offer. With a share of 0.3, three of ten rest, so index 6
    // is drawn and goes to the end: 6, 7, 8, 9, then 6 again.
    const RangeDraw last = [](int, int below) { return below - 1; };
    std::vector<int> drawn;
    for (int turn = 0; turn < 5; ++turn) {
        const ArcadeSectionInfo section =
            deck.GetRandomArcadeSectionInfo(SectionType::Easy, 2, 0.3F, false, last);
        drawn.push_back(static_cast<int>(deck.SectionData(section)[0]));
    }
    EXPECT_THAT(drawn, testing::ElementsAre(6, 7, 8, 9, 6));
    EXPECT_THROW(deck.GetRandomArcadeSectionInfo(SectionType::Hard, 0, 0.3F, false, last), StageError);
}

} // namespace
} // namespace quillrun
