#include "tools/prover/SectionProof.h"

#include "core/StagesGenerator/StageText.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace quillrun {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// A plain section: in at the bottom, left, up, right, up, left and out at the top.
constexpr std::string_view Winding = R"(
######.######
######.....##
##########.##
##.........##
##.##########
##.....######
######.######
)";

struct Case {
    std::string_view grid;
    SectionType type;
    int number;
    std::string_view fault = {};
};

TEST(SectionProofTest, PassesSectionsThatFitAnywhere) {
    const Case cases[] = {
        {Winding, SectionType::Easy, 0},
        // The Pipe zone's entry, from the bonus hall's corridor to the lane in column 7.
        {R"(
#####-.-#####
#####--.#####
-------.#####
#####---#####
#####---#####
#############
)",
         SectionType::BonusRun, 0},
        // The door opens off the way up, which goes on past it.
        {R"(
######.######
######...####
########.####
D---.....####
####.########
####...######
######.######
)",
         SectionType::BonusEnter, 0},
    };
    for (const auto& [grid, type, number, fault] : cases)
        EXPECT_THAT(SectionProof(StageText::ParseGrid(grid), type, number).faults(), IsEmpty()) << grid;
}

TEST(SectionProofTest, FindsTheFaultsOfBrokenSections) {
    const Case cases[] = {
        {R"(
######.######
######.....##
##########.##
...........##
##.##########
##.....######
######.######
)",
         SectionType::Easy, 0, "the side columns must be wall at column 0, row 3"},
        {R"(
######.-#####
######.....##
##########.##
##.........##
##.##########
##.....######
######.######
)",
         SectionType::Easy, 0, "open only in the middle at column 7, row 6"},
        {R"(
######.######
######.....##
##########.##
##...S.....##
##.##########
##.....######
######.######
)",
         SectionType::Easy, 0, "endless runs cannot build Enter"},
        // A bat flies through the stop that the hero comes in to.
        {R"(
######.######
######.....##
##########.##
##.........##
##.##########
##r....######
######.######
)",
         SectionType::Bats, 0, "the hero comes in to a stop in danger at column 6, row 1"},
        // The way up ends in a pit at the top right.
        {R"(
######.######
######.#...##
##########.##
##.........##
##.##########
##.....######
######.######
)",
         SectionType::Easy, 0, "there is no way out"},
        // After a death at the pop-out spikes, the hero would come back beyond the brick's new wall.
        {R"(
######.######
######.....##
##########.##
##....c....##
##.#####m####
##.....######
######.######
)",
         SectionType::Spikes, 0, "a hazard follows the close brick at column 6, row 3"},
        {R"(
######.######
######.....##
##########.##
##.........##
##.###.######
##.###.######
##.###.######
##.###.######
##.###.######
##.....######
######.######
)",
         SectionType::Begin, 2, "a zone start stops the hero in rows 1 to 6"},
        {R"(
######.######
######...####
########.####
####.....####
####.########
####.------#D
####...######
######.######
)",
         SectionType::BonusEnter, 0, "the bonus door cannot be reached"},
        // The door stands inside the section instead of in its side wall.
        {R"(
######.######
######...####
########.####
#D--.....####
####.########
####...######
######.######
)",
         SectionType::BonusEnter, 0, "a bonus door section has one door, in column 0 or 12"},
        {R"(
#####-.-#####
#####-..#####
------.######
#####---#####
#####---#####
#############
)",
         SectionType::BonusRun, 0, "the Pipe zone's entry stops the hero in column 7"},
        // The rock at the lower right is three walls thick.
        {Winding, SectionType::Snake, 0, "a wall snake's ray passes through this enclosed wall"},
        {R"(
######.######
######.....##
##########.##
##z....n...##
##-##########
##.y...######
######.######
)",
         SectionType::BonusSnakes, 0, "the chasing snake's path is not in clear line"},
        {R"(
#####.-.#####
#####.-.#####
#####.-K-####
#####.-.#####
)",
         SectionType::BonusRun, 2, "the Pipe zone's plain piece has no hazards at column 7, row 1"},
        {R"(
######.######
######.....##
##########.##
##....1....##
##.##########
##.....######
######.######
)",
         SectionType::Portals, 0, "a portal is not one of two"},
        {R"(
#-----------#
#-----------#
#-----------#
#-----------#
#-----------#
#-----------#
#-----------#
#-----------#
#-----------#
)",
         SectionType::Begin, 0, "the hall between zones is 8 rows high"},
        {R"(
######.######
######.....##
##########.##
##.........##
##.##########
##...Z.######
######.######
)",
         SectionType::Begin, 1, "the zone exit must lie in column 6 at column 5, row 1"},
        {R"(
######.######
######.....##
##########.##
##.........##
##.##########
##...Z.######
######.######
)",
         SectionType::Hard, 0, "only a zone's exit section has a ZoneExit"},
        {R"(
######.######
######.....##
##########.##
##1.......1##
##.##########
##.....######
######.######
)",
         SectionType::BonusSnakes, 2, "the chasing snake's zone has no portals"},
        {R"(
######.######
######.######
######.######
######.######
)",
         SectionType::Easy, 0, "the hero who comes in dashes straight through"},
        {R"(
######.######
######.....##
##########.##
##.........##
##.###x######
##.....######
######.######
)",
         SectionType::Spikes, 0, "the hero who comes in dies at column 6, row 2"},
        // The door is the only way on.
        {R"(
######.######
######...####
#############
D---.....####
####.########
####...######
######.######
)",
         SectionType::BonusEnter, 0, "the main path does not go on past the door"},
    };
    for (const auto& [grid, type, number, fault] : cases)
        EXPECT_THAT(SectionProof(StageText::ParseGrid(grid), type, number).faults(),
                    Contains(HasSubstr(fault)))
            << grid;
}

using SectionPlayTest = EngineTest;

TEST_F(SectionPlayTest, PlaysASectionWithItsHazardsLive) {
    SectionProof sound(StageText::ParseGrid(Winding), SectionType::Easy, 0);
    sound.Play();
    EXPECT_THAT(sound.faults(), IsEmpty());

    // A bat patrols the only shaft up. No dash dies on a drawn hazard, but in play the bat is always in the
    // way.
    SectionProof patrolled(StageText::ParseGrid(R"(
######.######
##.....######
##.##########
##.##########
##u##########
##.##########
##.##########
##.##########
##.....######
######.######
)"),
                           SectionType::Bats, 0);
    ASSERT_THAT(patrolled.faults(), IsEmpty());
    patrolled.Play();
    EXPECT_THAT(patrolled.faults(), Contains(HasSubstr("in play, ")));
}

} // namespace
} // namespace quillrun
