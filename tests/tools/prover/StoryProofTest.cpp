#include "tools/prover/StoryProof.h"

#include "core/StagesGenerator/StageText.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace quillrun {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// Past the two lessons, so that only the rules of every story stage apply.
constexpr int PlainIndex = 7;

StageInfo Stage(std::string_view grid) {
    StageInfo stage = StageText::ParseGrid(grid);
    stage.index = PlainIndex;
    return stage;
}

using StoryProofTest = EngineTest;

/// Row by row up to the exit, with a side path for each star.
constexpr std::string_view Winnable = R"(
#########
#*.....E#
#.#.#####
#.#*....#
#.###.#.#
#*....#.#
#--S--#.#
#########
)";

TEST_F(StoryProofTest, SolvesAStageAndReplaysItsSolution) {
    StoryProof proof(Stage(Winnable), GameplayType::Story);
    ASSERT_THAT(proof.faults(), IsEmpty());
    const std::optional<Solution> solution = proof.Solve();
    ASSERT_TRUE(solution);
    EXPECT_TRUE(solution->playable());
    EXPECT_THAT(proof.faults(), IsEmpty());

    StoryProof replay(Stage(Winnable), GameplayType::Story);
    replay.Verify(*solution);
    EXPECT_THAT(replay.faults(), IsEmpty());

    // The same swipes win however slowly they come, but the first stage must open with the four it teaches.
    StageInfo first = Stage(Winnable);
    first.index = 0;
    StoryProof lesson(first, GameplayType::Story);
    lesson.Verify(*solution);
    EXPECT_THAT(lesson.faults(), Contains("the solution does not begin right, up, left, down"));
    EXPECT_THAT(lesson.faults(), Not(Contains(HasSubstr("depends on timing"))));
}

TEST_F(StoryProofTest, RejectsASolutionThatDoesNotWin) {
    StoryProof proof(Stage(Winnable), GameplayType::Story);
    proof.Verify(Solution::Parse("125R"));
    EXPECT_THAT(proof.faults(), Not(IsEmpty()));
}

TEST_F(StoryProofTest, RejectsSwipesThatNoPlayerCouldMake) {
    EXPECT_TRUE(Solution::Parse("120R 124U").playable());
    // None at all, the first before the HUD takes touches, and two too close together.
    for (const std::string_view swipes : {"", "119R 140U", "120R 123U"}) {
        StoryProof proof(Stage(Winnable), GameplayType::Story);
        proof.Verify(Solution::Parse(swipes));
        EXPECT_THAT(proof.faults(), Contains("the solution's swipes come too early or too close together"))
            << swipes;
    }
}

TEST_F(StoryProofTest, FindsTheFaultsOfABrokenStage) {
    struct Case {
        std::string_view grid;
        std::string_view fault;
        int index = PlainIndex;
    };
    const Case cases[] = {
        // Without the gap over the middle star, the hero who takes it can never leave its row.
        {R"(
#########
#*.....E#
#.#######
#.#*....#
#.###.#.#
#*....#.#
#--S--#.#
#########
)",
         "the hero is trapped"},
        // The only dash over the dot ends on spikes.
        {R"(
#########
#*.....E#
#.#.#####
#.#*....#
#.###.#.#
#*....#.#
#x.S--#.#
#########
)",
         "pickups, the first at column 2, row 1"},
        {R"(
#########
#......E#
#.#.#####
#.#*....#
#.###.#.#
#*....#.#
#--S--#.#
#########
)",
         "there must be three stars"},
        {R"(
#########
#*.....E#
#.#.#####
#.#*....#
#.###.#.#
#*....#.#
#--S--#.#
###-#####
)",
         "the border is open"},
        {R"(
#########
#*.....E#
#.#.#####
#.#*....#
#.###.#.#
#*....#.#
#--S--#.#
###x#####
)",
         "there is no wall beneath Enter"},
        {R"(
#########
#*.....Ex
#.#.#####
#.#*....#
#.###.#.#
#*....#.#
#--S--#.#
#########
)",
         "no plain wall lies beyond the exit"},
        {R"(
#########
#*......#
#.#.#####
#.#*....#
#.###.#.#
#*....#.#
#--S--#.#
#########
)",
         "there is no Exit"},
        {R"(
#########
#*.....E#
#.#.#####
#.#*....#
#.###.#.#
#*....#.#
#--S-:#.#
#########
)",
         "colour tiles have no place"},
        {R"(
#########
#*.....E#
#.#.#####
#.#*....#
#.###.#.#
#*....#.#
#1-S--#.#
#########
)",
         "a portal is not one of two at column 1, row 1"},
        {R"(
#########
#*.....E#
#.#.#####
#.#*....#
#.###.#.#
#*....#.#
#--SF-#.#
#########
)",
         "a trampoline is open at the back at column 4, row 1"},
        {R"(
#########
#*.....E#
#.#.#####
#.#*....#
#.###.#.#
#*....#.#
#--SO-#.#
#########
)",
         "a light ball has no trigger in clear line at column 4, row 1"},
        // The dash up the right-hand corridor takes the brick and then passes the pop-out spikes.
        {R"(
#########
#*.....E#
#.#.#####
#.#*....#
#.##m.#.#
#*...c#.#
#--S--#.#
#########
)",
         "a hazard follows the close brick at column 5, row 2"},
        {R"(
#########
#-------#
#---@#--#
#--#----#
#-------#
#########
)",
         "a rotor has no free circle at column 4, row 3"},
        // A rotor joined to the maze would carry all of it.
        {R"(
#########
#-------#
#------@#
#-------#
#-------#
#########
)",
         "a rotor has no free circle at column 7, row 3"},
        // Each rotor sweeps through the other.
        {R"(
###########
#---------#
#---------#
#--@#-@#--#
#---------#
#---------#
###########
)",
         "a rotor has no free circle at column 6, row 3"},
        {R"(
#########
#-------#
#---{{--#
#---}{--#
#-------#
#########
)",
         "the boxes of two platforms overlap"},
        // Four trampolines turn a dash to either side round the hall for ever.
        {R"(
#######
###E###
#F---T#
#-***-#
#-----#
#L-S-J#
#######
)",
         "a dash never ends from the stop at column 3, row 1"},
        // Pickups at the bottom of the shaft lie ten rows under the entry, where the lava has caught up.
        {R"(
lava 20
#######
#----##
#*-S-E#
#.###.#
#.###.#
#.###.#
#.###.#
#.###.#
#.###.#
#.###.#
#.###.#
#.###.#
#..*.*#
#######
)",
         "the route goes under the lava at column 1, row 1"},
        // Once the hero has climbed to the top, the lava follows it to 16 rows below: the shaft down the left
        // side goes deeper than that.
        {R"(
lava 20
#######
#*..-E#
#.#.#.#
#.#.#.#
#.#.#.#
#.#.#.#
#.#.#.#
#.#.#.#
#.#.#.#
#.#.#.#
#.#.#.#
#.#.#.#
#.#.#.#
#.#.#.#
#.#.#.#
#.#.#.#
#.#.#.#
#.#.#.#
#.-.-.#
#*-S-*#
#######
)",
         "the route goes under the lava at column 1, row 2"},
        {R"(
lava 20
#########
#*.....E#
#.#.#####
#.#*....#
#.###.#.#
#*....#.#
#--S--#.#
#########
)",
         "a tutorial stage has no lava", 1},
        {Winnable, "a stage of the tower needs lava", StoryProof::FirstTowerIndex},
        {Winnable, "no hazard comes while the tutorial's shield lasts", 1},
        {R"(
#########
#*.....E#
#.#.#####
#.#*....#
#.###.#.#
#*#...#.#
#--S--#.#
#########
)",
         "the gates are blocked at column 2, row 2"},
        // The bat's lane runs through the entry.
        {R"(
#########
#*.....E#
#.#.#####
#.#*....#
#.###.#.#
#*....#.#
#r-S--#.#
#########
)",
         "the start is not safe"},
        // Right, up, left and down are short and safe, but the first swipe to the left already wins.
        {R"(
#########
#---#*-*#
#-------#
#E--S--*#
#########
)",
         "the exit can be reached before the fourth taught swipe", 0},
        // The first swipe, to the right, runs onto spikes.
        {R"(
#########
#*--#*-*#
#-------#
#E--S--x#
#########
)",
         "a taught swipe is no short, safe dash from the stop at column 4, row 1", 0},
    };
    for (const auto& [grid, fault, index] : cases) {
        StageInfo stage = Stage(grid);
        stage.index = index;
        StoryProof proof(stage, GameplayType::Story);
        EXPECT_THAT(proof.faults(), Contains(HasSubstr(fault))) << grid;
    }
}

} // namespace
} // namespace quillrun
