/*
 * Checks stage drafting from the shipped rooms and passage digging from a small hand-made sketch.
 * Compose and Dig both depend on a seed and may give nothing, so the tests try a range of seeds
 * and pass over the empty results. They also demand a minimum of real results, since a generator
 * that gave up on every seed would otherwise break no rule.
 */
#include "tools/generator/Composer.h"

#include "engine/Core/Random.h"
#include "tools/generator/Passage.h"
#include "tools/generator/StagePlan.h"
#include "tools/solutions/SolutionBook.h"

#include <gmock/gmock.h>

namespace quillrun {
namespace {

using enum LevelTileType;

std::vector<Room> ShippedRooms() {
    return ReadRooms(SolutionBook::ShippedAssets() / "rooms");
}

TEST(Composer, EndsAStageBeforeItOutgrowsWhatItsBytesCanHold) {
    const std::vector<Room> rooms = ShippedRooms();
    StagePlan plan = StagePlan::For(StagePlan::StagesCount - 1);
    // More swipes than all the rooms together could ever give.
    plan.swipesCount = 100000;
    int drafts = 0;
    for (int seed = 0; seed < 20; ++seed) {
        if (const std::optional<Draft> draft = Compose(rooms, plan, seed)) {
            ++drafts;
            // 255 is the largest value that one byte can hold.
            EXPECT_LE(draft->stage.width, 255);
            EXPECT_LE(draft->stage.height, 255);
        }
    }
    EXPECT_GT(drafts, 0);
}

TEST(Composer, DraftsTheSameStageFromTheSameSeedAndAnotherFromTheNext) {
    const std::vector<Room> rooms = ShippedRooms();
    const StagePlan plan = StagePlan::For(60);
    std::vector<Draft> drafts;
    // The drafts come from the first two seeds that give one, which need not be neighbours.
    for (int seed = 0; drafts.size() < 2 && seed < 40; ++seed)
        if (std::optional<Draft> draft = Compose(rooms, plan, seed)) {
            const std::optional<Draft> again = Compose(rooms, plan, seed);
            ASSERT_TRUE(again.has_value());
            EXPECT_EQ(again->stage.tiles.ToVector(), draft->stage.tiles.ToVector());
            drafts.push_back(std::move(*draft));
        }
    ASSERT_EQ(drafts.size(), 2u);
    EXPECT_NE(drafts[0].stage.tiles.ToVector(), drafts[1].stage.tiles.ToVector());
}

/// The open floor of a hall, as opposed to a corridor that is one tile wide.
bool HasHall(const StageInfo& stage) {
    // Slides a 3 by 3 window over the stage until all 9 tiles in it are something other than Wall.
    // A straight corridor one tile wide opens 3 of the 9, and a crossing of two opens 5. A stage
    // less than 3 wide or high has no window at all, so the answer is false.
    for (int row = 0; row + 2 < stage.height; ++row)
        for (int column = 0; column + 2 < stage.width; ++column) {
            int open = 0;
            for (int y = row; y < row + 3; ++y)
                for (int x = column; x < column + 3; ++x)
                    open += stage.TileAt(x, y) != Wall ? 1 : 0;
            if (open == 9)
                return true;
        }
    return false;
}

TEST(Composer, ClimbsTheTowerInFloorsOfItsWidthWithHallsOnTheWay) {
    const std::vector<Room> rooms = ShippedRooms();
    for (const int index : {110, 150, 190}) {
        const StagePlan plan = StagePlan::For(index);
        ASSERT_GT(plan.sweepWidth, 0);
        std::optional<Draft> draft;
        // Seeds start at 1000 times the index: stage 110 tries 110000 to 110039 at most and stops
        // at the first draft.
        for (int seed = 0; !draft && seed < 40; ++seed)
            draft = Compose(rooms, plan, index * 1000 + seed);
        ASSERT_TRUE(draft.has_value()) << index;
        // A room may reach past the floor where the climb turns, but no further.
        EXPECT_LE(draft->stage.width, plan.sweepWidth + 30) << index;
        EXPECT_GT(draft->stage.height, draft->stage.width) << index;
        EXPECT_TRUE(HasHall(draft->stage)) << index;
    }
}

TEST(Passage, KeepsAWallBetweenItselfAndWhatIsCarvedAndLeadsOnFromItsLastCell) {
    // The room behind the door: a short corridor that ends in the door, heading up.
    Sketch carved;
    // Five cells, from y -4 up to the door's own cell at y 0.
    for (int y = -4; y <= 0; ++y)
        carved.Set({0, y}, Coin);
    const Door door{{0, 0}, {0, 1}};
    const StagePlan plan = StagePlan::For(120);
    int halls = 0;
    int nooks = 0;
    for (int seed = 0; seed < 300; ++seed) {
        RandomStream random(seed);
        const std::optional<Passage> passage = Passage::Dig(carved, door, plan, random);
        if (!passage)
            continue;
        const Sketch::Cells& cells = passage->sketch.cells();
        // Only the door itself may touch it.
        const std::array joint = {door.cell};
        for (const auto& [cell, tile] : cells)
            EXPECT_TRUE(carved.HasRoomFor(cell, joint)) << seed;
        EXPECT_TRUE(cells.contains(passage->end.cell)) << seed;
        // The cell ahead of the end must still be undug, or the next room could not lead on from
        // there.
        EXPECT_FALSE(cells.contains(passage->end.cell + passage->end.heading)) << seed;
        EXPECT_GT(passage->swipesCount, 0) << seed;
        // A passage counts once here if it has a None cell, whereas its Stars are counted one by
        // one, so a single passage may add several nooks.
        halls += std::ranges::any_of(cells, [](const auto& cell) { return cell.second == None; }) ? 1 : 0;
        nooks += static_cast<int>(
            std::ranges::count_if(cells, [](const auto& cell) { return cell.second == Star; }));
    }
    EXPECT_GT(halls, 20);
    EXPECT_GT(nooks, 40);
}

} // namespace
} // namespace quillrun
