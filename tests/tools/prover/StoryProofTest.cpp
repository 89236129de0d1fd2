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
}

TEST_F(StoryProofTest, RejectsASolutionThatDoesNotWin) {
    StoryProof proof(Stage(Winnable), GameplayType::Story);
    proof.Verify(Solution::Parse("125R"));
    EXPECT_THAT(proof.faults(), Not(IsEmpty()));
}

TEST_F(StoryProofTest, FindsTheFaultsOfABrokenStage) {
    struct Case {
        std::string_view grid;
        std::string_view fault;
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
    };
    for (const auto& [grid, fault] : cases) {
        StoryProof proof(Stage(grid), GameplayType::Story);
        EXPECT_THAT(proof.faults(), Contains(HasSubstr(fault))) << grid;
    }
}

} // namespace
} // namespace quillrun
