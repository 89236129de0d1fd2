/*
 * Plays each tile case twice, as drawn and mirrored, and compares the harness's summary and the
 * hero's final cell with the table. Mirroring swaps the grid's sided characters, flips the parsed
 * stage, and then swaps the moves and the expected column to match.
 */
#include "tests/core/GameObjects/TileCaseTest.h"

#include "core/GameObjectsPool/GameObjectsPool.h"
#include "core/StagesGenerator/StageText.h"
#include "tools/harness/RunHarness.h"

#include <regex>

namespace quillrun {

namespace {

/// Each character of `pairs` at an even place changes places with the next.
std::string Swapped(std::string text, std::string_view pairs) {
    // `place ^ 1` pairs 0 with 1 and 2 with 3, so with "LR" an L becomes R and an R becomes L.
    for (char& character : text)
        if (const std::size_t place = pairs.find(character); place != pairs.npos)
            character = pairs[place ^ 1];
    return text;
}

void ExpectPlay(const StageInfo& stage, const TileCase::Play& play) {
    SCOPED_TRACE(play.moves);
    RunHarness harness(GameplayType::Story, stage);
    harness.Play(play.moves);
    // Two passes are needed: in "start, activate" the first takes "start, " and leaves "activate",
    // which only the second sees as a whole string.
    const std::regex opening("(start|activate), |, (start|activate)$|^(start|activate)$");
    EXPECT_EQ(std::regex_replace(std::regex_replace(harness.Summary(), opening, ""), opening, ""),
              play.reports);
    if (play.cell) {
        const Vec2i cell = harness.heroCell();
        EXPECT_EQ(std::pair(cell.x, cell.y), std::pair(play.cell->x, play.cell->y));
    }
}

} // namespace

void PrintTo(const TileCase& tileCase, std::ostream* out) {
    *out << tileCase.name;
}

TEST_P(TileCaseTest, PlaysAsExpected) {
    const StageInfo stage = StageText::ParseGrid(GetParam().grid);
    // A flip leaves platforms, rotors and teeth as they are.
    StageInfo mirrored = StageText::ParseGrid(Swapped(GetParam().grid, "{}@&KY"));
    mirrored.FlipHorizontal();

    // Each play is a copy, so mirroring it leaves the table's entry alone.
    for (TileCase::Play play : GetParam().plays) {
        ExpectPlay(stage, play);

        SCOPED_TRACE("mirrored");
        play.moves = Swapped(play.moves, "LR");
        // Columns count from 0, so in a stage 5 wide column 1 becomes 3.
        if (play.cell)
            play.cell->x = stage.width - 1 - play.cell->x;
        ExpectPlay(mirrored, play);
    }
    // The harnesses are local to `ExpectPlay` and gone by now, so whatever is still out was left
    // behind by a run.
    EXPECT_TRUE(GameObjectsPool::Instance().objectsOutsidePool().empty());
}

} // namespace quillrun
