/*
 * Builds a StageInfo from drawn text, changes it in place and compares the outcome with a second
 * drawing. The transforms are compared as written text, so that the extra layer shows as well; the
 * other tests parse the expected drawing and compare stages.
 */
#include "core/StagesGenerator/StageInfo.h"

#include "core/StagesGenerator/StageText.h"

#include <gmock/gmock.h>

namespace quillrun {
namespace {

constexpr auto Grid = StageText::ParseGrid;

TEST(StageInfo, TransformsMoveEveryLayerAndTurnOnlyTrampolinesCannonsAndBats) {
    const StageInfo loaded = Grid("FTLJ\n<>^v\nlrud\nlayer 1\n{A1K\n----\n---*");
    const std::pair<void (StageInfo::*)(), std::string_view> cases[] = {
        {&StageInfo::FlipHorizontal, "LJFT\nv^<>\ndulr\nlayer 1\nK1A{\n----\n*---"},
        {&StageInfo::FlipVertical, "lrdu\n<>v^\nLJFT\nlayer 1\n---*\n----\n{A1K"},
        {&StageInfo::RotateCW, "u^T\ndvJ\nr>F\nl<L\nlayer 1\n--{\n--A\n--1\n*-K"},
        {&StageInfo::RotateCCW, "T>r\nJ<l\nF^u\nLvd\nlayer 1\nK-*\n1--\nA--\n{--"},
    };
    for (const auto& [transform, expected] : cases) {
        // Each transform changes the stage it is called on, so every case starts from a fresh
        // copy.
        StageInfo stage = loaded;
        (stage.*transform)();
        EXPECT_EQ(StageText::Write({.stage = stage}), fmt::format("stage\n{}\n", expected));
    }
}

TEST(StageInfo, KeepsTheDrawnEnemiesAndFillsInForTheRest) {
    // Always draws the midpoint, which makes the choice of enemies repeatable. A count of 0 keeps
    // none of the five, and 9 is more than there are and keeps them all.
    const RangeDraw middle = [](int from, int below) { return (from + below) / 2; };
    const std::pair<int, std::string_view> cases[] = {{0, ":#.##:"}, {2, ":#.<f:"}, {9, "lx.<fu"}};
    for (const auto& [count, expected] : cases) {
        StageInfo stage = Grid("lx.<fu");
        stage.KeepEnemies(count, middle);
        EXPECT_EQ(stage, Grid(expected)) << count;
    }
}

TEST(StageInfo, ARemovedTileLeavesACoinAWallOrNothing) {
    using enum LevelTileType;
    StageInfo stage = Grid("*,xfl*mr");
    for (const LevelTileType type : {Star, Dot, Spikes, Fish, BatLeft}) {
        stage.RemoveTilesOfType(type);
    }
    EXPECT_EQ(stage, Grid(".-##-.mr"));
}

} // namespace
} // namespace quillrun
