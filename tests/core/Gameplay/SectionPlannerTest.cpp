/*
 * Checks the order in which the planner deals out sections, written as one character per section.
 * Next asks for a section, records it and then advances the planner. Calls within a test carry on
 * from one another, so each expected string depends on what was planned before it.
 */
#include "core/Gameplay/Endless/SectionPlanner.h"

#include "tests/core/Gameplay/EndlessTest.h"

namespace quillrun {

namespace {

class SectionPlannerTest : public EndlessTest {
protected:
    SectionPlannerTest() {
        Tune([](GameplayConstants& tuning) {
            tuning.sectionsInZoneBase = 10;
            tuning.sectionsInZoneIncrement = 2;
        });
        planner = SectionPlanner();
        planner.SetChances("3:0:0:0:0:0");
    }

    /// A character for each section: the index of those of Begin and the bonus zones, else the type's
    /// initial.
    std::string Next(int count, int zone = 0) {
        std::string plan;
        for (; count > 0; --count) {
            const ArcadeSectionInfo section = planner.CalculateNextGameSection();
            const bool indexed = section.type == SectionType::Begin || planner.generatingBonusSections();
            plan += indexed ? static_cast<char>('0' + section.index) : ToString(section.type).front();
            planner.Advance(zone);
        }
        return plan;
    }

    SectionPlanner planner;
};

TEST_F(SectionPlannerTest, ZonesGrowWithAFlightBetweenThem) {
    // Zone 0 takes its base of 10 as a 2 and nine E, then 1 closes it; zone 1 below takes 10 + 2 =
    // 12.
    EXPECT_EQ(Next(14), "0002EEEEEEEEE1");
    EXPECT_EQ(Next(19, 1), std::string(19, '0'));
    EXPECT_EQ(Next(14, 1), "2EEEEEEEEEEE10");
}

TEST_F(SectionPlannerTest, RequestsAreServedInOrderAndADoorKeepsAwayFromTheEnds) {
    planner.requests() = {.wallSnake = true, .trampolines = true, .bonusDoor = true};
    EXPECT_EQ(Next(5), "0002S");
    planner.requests().wallSnake = false;
    EXPECT_EQ(Next(5), "TEBEE");
    // Seven of the zone's ten sections are planned by now, and the last three take no door. The
    // request outlives the flight and is served fifth in the next zone.
    planner.requests().bonusDoor = true;
    EXPECT_EQ(Next(4), "EEE1");
    Next(19);
    EXPECT_EQ(Next(6), "2EEEBE");
}

TEST_F(SectionPlannerTest, ABonusZoneLeadsIntoWhatWasLeftOfTheZone) {
    // Three opening sections and five of the zone's ten, so five are left. The Saws zone hands
    // back to 2EE, which leaves two when the Pipe zone begins.
    Next(3 + 5);
    planner.BeginBonusZone(BonusZoneType::Saws, 3);
    EXPECT_EQ(Next(4 + 3), "02212EE");
    planner.BeginBonusZone(BonusZoneType::Pipe, 4);
    EXPECT_EQ(Next(5 + 4), "023212EE1") << "two were left, and the least is three";
}

} // namespace

} // namespace quillrun
