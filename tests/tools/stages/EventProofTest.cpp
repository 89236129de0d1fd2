/*
 * Checks the proofs for three kinds of event grid: colour layouts, snake arenas and gems puzzles.
 * A good grid must come back without faults, and a broken one must give a fault that contains the
 * expected words. The proofs need just the parsed grid, while the Play functions run it in the
 * engine, so their tests use the EngineTest fixture. For gems, the proof has to come first,
 * because its swipes are what the play then replays.
 */
#include "tools/prover/EventProof.h"

#include "core/StagesGenerator/StageText.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace quillrun {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

Faults ColorFaults(std::string_view grid) {
    return ProveColorLayout(StageText::ParseGrid(grid));
}

TEST(EventProofTest, HoldsColourLayoutsToTheirRules) {
    EXPECT_THAT(ColorFaults(R"(
#####
#:::#
#:#:#
#:::#
#####
)"),
                IsEmpty());
    // Faults count columns from 0 at the left and rows from 0 at the bottom. In the first grid the
    // odd tile stands in the third line of five, which is row 2, at column 3.
    const std::pair<std::string_view, std::string_view> broken[] = {
        {R"(
#####
#:::#
#:#-#
#:::#
#####
)",
         "all floor of a colour layout is ColorTile at column 3, row 2"},
        // The tile in the corner is only ever passed on the way into the spikes.
        {R"(
######
#::::#
#:##:#
#:::x#
######
)",
         "no safe dash paints the tile at column 2, row 1"},
        // The bat flies along the lowest row, where the hero starts.
        {R"(
#####
#:::#
#:#:#
#r::#
#####
)",
         "the start is not safe"},
        {R"(
#####
#:S:#
#:#:#
#:::#
#####
)",
         "a colour layout has no Enter"},
        {R"(
#####
#:::#
#:#.#
#:::#
#####
)",
         "an event's grid has no coins or dots at column 3, row 2"},
        {R"(
lava 10
#####
#:::#
#:#:#
#:::#
#####
)",
         "an event's grid has no lava"},
        {R"(
#############
#:::::::::::#
#:#########:#
#:::::::::::#
#############
)",
         "the grid must be at most 12 wide and 12 high"},
    };
    // Contains allows other faults beside the expected one, so a grid may break more than one
    // rule.
    for (const auto& [grid, fault] : broken)
        EXPECT_THAT(ColorFaults(grid), Contains(HasSubstr(fault))) << grid;
}

TEST(EventProofTest, HoldsSnakeArenasToTheirRules) {
    std::string open = "#############\n";
    // 15 rows of food between two walls make 17, the least height allowed.
    for (int row = 0; row < 15; ++row)
        open += "#aaaaaaaaaaa#\n";
    open += "#############\n";
    EXPECT_THAT(ProveSnakeArena(StageText::ParseGrid(open)), IsEmpty());

    std::string cramped = "#############\n";
    // Apart from the one open row in the middle, this arena is a shaft one tile wide at column 6.
    for (int row = 0; row < 15; ++row)
        cramped += row == 7 ? "#aaaaaaaaaaa#\n" : "######a######\n";
    cramped += "#############\n";
    EXPECT_THAT(ProveSnakeArena(StageText::ParseGrid(cramped)), Contains(HasSubstr("has no room")));

    std::string walled = open;
    // rfind hits the lowest food row, row 1. The new text also has 13 characters, so the line
    // breaks stay in place.
    walled.replace(walled.rfind("#aaaaaaaaaaa#"), 13, "#aaaaa#aaaaa#");
    EXPECT_THAT(ProveSnakeArena(StageText::ParseGrid(walled)),
                Contains(HasSubstr("the snake starts here, heading up at column 6, row 1")));

    std::string spiked = open;
    // find hits the highest food row, which is row 15 counted from the bottom wall at 0.
    spiked.replace(spiked.find("#aaaaaaaaaaa#"), 13, "#aaaaaxaaaaa#");
    EXPECT_THAT(ProveSnakeArena(StageText::ParseGrid(spiked)),
                Contains(HasSubstr("a snake arena holds only walls and SnakeFood at column 6, row 15")));
    // The first 14 characters are the top wall and its line break; without them 16 rows are left,
    // one too few.
    EXPECT_THAT(ProveSnakeArena(StageText::ParseGrid(open.substr(14))),
                Contains(HasSubstr("a snake arena is 13 wide and 17 to 21 high")));
}

TEST(EventProofTest, SolvesGemsPuzzlesInEveryOrientation) {
    // Left to the wall, then up into the hero.
    const GemsProof proof = ProveGemsPuzzle(StageText::ParseGrid(R"(
#####
#S--#
#--G#
#####
)"));
    EXPECT_THAT(proof.faults, IsEmpty());
    EXPECT_EQ(proof.swipes, 2);

    // Whatever the swipe, the bad gem reaches the hero first or nothing moves.
    EXPECT_THAT(ProveGemsPuzzle(StageText::ParseGrid(R"(
#####
#SBG#
#####
)"))
                    .faults,
                Contains(HasSubstr("no swipes collect every good gem")));

    const std::pair<std::string_view, std::string_view> broken[] = {
        {"#####\n#S.G#\n#####", "an event's grid has no coins or dots"},
        {"#####\n#SxG#\n#####", "a gems puzzle holds only walls, gems and the Enter"},
        {"#####\n#SSG#\n#####", "there must be one Enter"},
        {"#####\n#S-B#\n#####", "there is no good gem to collect"},
        {"##############\n#S----------G#\n##############", "the grid must be at most 13 wide and 13 high"},
    };
    for (const auto& [grid, fault] : broken)
        EXPECT_THAT(ProveGemsPuzzle(StageText::ParseGrid(grid)).faults, Contains(HasSubstr(fault))) << grid;
}

using EventPlayTest = EngineTest;

// The same ring passes the layout proof above, so a fault here would come from playing it.
TEST_F(EventPlayTest, PaintsAColourLayoutInPlay) {
    EXPECT_THAT(PlayColorLayout(StageText::ParseGrid(R"(
#####
#:::#
#:#:#
#:::#
#####
)")),
                IsEmpty());
}

using GemsPlayTest = EngineTest;

TEST_F(GemsPlayTest, WinsAPuzzleInPlayWithTheSwipesFound) {
    const StageInfo puzzle = StageText::ParseGrid(R"(
#####
#S--#
#--G#
#####
)");
    GemsProof proof = ProveGemsPuzzle(puzzle);
    EXPECT_THAT(PlayGemsPuzzle(puzzle, proof), IsEmpty());
    // Without its last swipe the gem is still out.
    proof.solutions[3].pop_back();
    // Entry 3 is the grid turned once and mirrored: 2 entries for each turn, plain and mirrored,
    // put it at 2 * 1 + 1. The fault must name that orientation, as its swipes alone were cut
    // short.
    EXPECT_THAT(PlayGemsPuzzle(puzzle, proof), Contains(HasSubstr("turned once and mirrored, the swipes")));
}

TEST(EventProofTest, TurnsAndMirrorsAGrid) {
    const StageInfo grid = StageText::ParseGrid(R"(
S-
--
-G
)");
    // The grid is 2 wide and 3 high, so a quarter turn shows in its width. S and G lie in opposite
    // corners, so a half turn would swap them and could not pass for the full turn below.
    const StageInfo turned = Oriented(grid, 1, false);
    EXPECT_EQ(turned.width, 3);
    EXPECT_EQ(Oriented(grid, 4, false), grid);
    EXPECT_EQ(Oriented(Oriented(grid, 0, true), 0, true), grid);
}

} // namespace
} // namespace quillrun
