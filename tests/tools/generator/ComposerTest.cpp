#include "tools/generator/Composer.h"

#include "tools/generator/StagePlan.h"
#include "tools/solutions/SolutionBook.h"

#include <gmock/gmock.h>

namespace quillrun {
namespace {

TEST(Composer, EndsAStageBeforeItOutgrowsWhatItsBytesCanHold) {
    const std::vector<Room> rooms = ReadRooms(SolutionBook::ShippedAssets() / "rooms");
    StagePlan plan = StagePlan::For(StagePlan::StagesCount - 1);
    // More swipes than all the rooms together could ever give.
    plan.swipesCount = 100000;
    int drafts = 0;
    for (int seed = 0; seed < 20; ++seed) {
        if (const std::optional<Draft> draft = Compose(rooms, plan, seed)) {
            ++drafts;
            EXPECT_LE(draft->stage.width, 255);
            EXPECT_LE(draft->stage.height, 255);
        }
    }
    EXPECT_GT(drafts, 0);
}

} // namespace
} // namespace quillrun
