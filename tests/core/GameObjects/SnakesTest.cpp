/*
 * Checks snakes by stepping a run frame by frame and comparing its clock and positions with whole
 * steps. A head is placed under the run's node, reset to a body length and a place, and then given
 * a checkpoint that sets it on its way. The corridor tests time the first segment from its laying
 * to its removal, or watch the head leave at the far end. The room tests build a run from a marked
 * drawing and turn the marks into world places through the hero's start.
 */
#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjects/Snakes/SnakeHeadController.h"
#include "core/GameObjects/Snakes/SnakeTailController.h"
#include "core/GameObjectsPool/GameObjectsPool.h"
#include "tests/support/EngineTest.h"
#include "tools/harness/RunHarness.h"

#include <map>

namespace quillrun {

namespace {

/// A chaser takes a step in four frames of 1/24 s.
constexpr float StepSeconds = 4.0f / 24;

class SnakeLifeTest : public EngineTest {
protected:
    /// Lets a chaser with that body out of the left wall of a corridor, towards its right end.
    SnakeHeadController& Release(int bodyLength) {
        SnakeHeadController& head = SnakeHeadPrefab.Place(harness.run().node());
        head.Reset(bodyLength, Cell(1));
        head.AddNewCheckpoint(Cell(14));
        return head;
    }

    /// Seconds from the laying of the snake's first segment to its removal; `whileVanishing` runs once in
    /// the middle of the segment's last step.
    float FirstSegmentsLife(SnakeHeadController& head, int bodyLength,
                            std::function<void()> whileVanishing = {}) {
        while (head.tails().empty())
            harness.RunFrames();
        // This holds the segment itself, since the front of `tails()` may be another one by the
        // time this one is removed.
        const Ref<SnakeTailController> first = head.tails().front();
        const float laid = harness.time();
        // A life is the body length plus two steps, so the middle of the last step is half a step
        // before the end: for body length 1 that is 2.5 steps, about 0.42 s after the laying.
        const float vanishing = laid + (static_cast<float>(bodyLength) + 1.5f) * StepSeconds;
        // The limit of 20 s ends the wait for a segment that stays. The longest life expected
        // here, 42 steps for body length 40, takes 7 s.
        while (!first->removed() && harness.time() < laid + 20) {
            harness.RunFrames();
            // The exchange empties `whileVanishing` before the call, so the condition fails on
            // later frames.
            if (whileVanishing && harness.time() >= vanishing)
                std::exchange(whileVanishing, {})();
        }
        return harness.time() - laid;
    }

    static Vec2 Cell(int column) { return Vec2{static_cast<float>(column), 1} * TileSize; }

    RunHarness harness{GameplayType::Story, "################\n#--------------#\n################"};
};

TEST_F(SnakeLifeTest, EachSegmentLivesItsBodyLengthAndTwoSteps) {
    for (const int bodyLength : {1, 4, 40}) {
        SCOPED_TRACE(bodyLength);
        SnakeHeadController& head = Release(bodyLength);
        // The tolerance is a little over one frame of 1/60 s, the grain at which laying and
        // removal are noticed.
        EXPECT_NEAR(FirstSegmentsLife(head, bodyLength), static_cast<float>(bodyLength + 2) * StepSeconds,
                    0.02f);
        head.RemoveWithEffect(false);
    }
}

TEST_F(SnakeLifeTest, AMealWhileTheLastSegmentVanishesHoldsItForAStep) {
    SnakeHeadController& head = Release(1);
    const float life = FirstSegmentsLife(head, 1, [&] {
        for (const auto& tail : head.tails())
            tail->Delay();
    });
    EXPECT_NEAR(life, 4 * StepSeconds, 0.02f);
}

TEST_F(SnakeLifeTest, ASnakeWithNoTurnLeftLeavesThroughTheWallAhead) {
    SnakeHeadController& head = Release(1);
    // Columns 1 and 14 are 13 steps apart. Counted from 0.6 s, the two checks come after 13.5 and
    // 14.5 steps, either side of the end of the one step beyond the last open tile.
    harness.RunSeconds(0.6f + 13.5f * StepSeconds);
    EXPECT_FALSE(head.finished());
    harness.RunSeconds(StepSeconds);
    EXPECT_TRUE(head.finished());
    EXPECT_NEAR(head.node().position().x, Cell(14).x, 1e-4f);
}

using SnakeTest = EngineTest;

/// A room whose rows are separated by `|`, with the hero's start `S` and two marks that are open tiles too.
struct MarkedRoom {
    std::string grid;
    /// From the lower left.
    std::map<char, Vec2i> marks;

    // A drawing starts with its top row, so rows count down from `height - 1`, which must be found
    // before the separators turn into line breaks. In `#######|#1-S-2#|#######` mark 1 lands at
    // column 1, row 1.
    explicit MarkedRoom(std::string_view rows) : grid(rows) {
        const int height = static_cast<int>(std::ranges::count(grid, '|')) + 1;
        int row = height - 1;
        int column = 0;
        for (char& tile : grid) {
            if (tile == '|') {
                tile = '\n';
                --row;
                column = 0;
                continue;
            }
            if (tile != '#' && tile != '-') {
                marks[tile] = {column, row};
                if (tile != 'S')
                    tile = '-';
            }
            ++column;
        }
    }
};

TEST_F(SnakeTest, ItComesOutOfTheWallBehindItsPathOrAnyWallBesideOrElseGoesUp) {
    struct Case {
        const char* name;
        const char* room;
        SnakeDirection direction;
    };
    // In the second room mark 1 has open tiles above and below and walls left and right. Going up
    // would have no wall behind it, while going right has the left one, hence Right.
    const Case cases[] = {
        {"behind its path", "#######|#1-S-2#|#######", SnakeDirection::Right},
        {"beside it, trying up, right, down and left", "#####|#-2-#|##-##|##1##|##-##|#S--#|#####",
         SnakeDirection::Right},
        {"in the open", "#######|#-2---#|#-----#|#-----#|#-1---#|#S----#|#######", SnakeDirection::Up},
        {"with a slanting path, beside it as if it had none", "#######|#---2-#|#1----#|###S###|#######",
         SnakeDirection::Up},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        MarkedRoom room(test.room);
        RunHarness harness(GameplayType::Story, room.grid);
        // Marks are placed relative to `S`, where the hero still stands because no move has been
        // played.
        const auto world = [&](char mark) {
            return harness.hero().position() + (room.marks[mark] - room.marks['S']).ToVec2() * TileSize;
        };
        SnakeHeadController& head = SnakeHeadPrefab.Place(harness.run().node());
        head.Reset(1, world('1'));
        head.AddNewCheckpoint(world('2'));
        EXPECT_EQ(static_cast<int>(head.direction()), static_cast<int>(test.direction));
    }
}

TEST_F(SnakeTest, AHeadWhoseFramesAreShorterThanTheRunsStillTakesOneAnUpdate) {
    RunHarness harness(GameplayType::Story, "################\n#S-------------#\n################");
    SnakeHeadController& head = SnakeHeadPrefab.Place(harness.run().node());
    const Vec2 start = harness.hero().position();
    head.Reset(1, start);
    head.AddNewCheckpoint(start + Vec2{13 * TileSize, 0});
    head.UpdateSpeed(240);
    while (head.tails().empty())
        harness.RunFrames();
    // Each update of 1/60 s lasts four of its frames, yet moves it on by one only; four make a step.
    const float firstStep = head.node().position().x;
    // Twenty updates of one frame each make five steps. Taking all four frames that pass in an
    // update would make twenty, more than the 13 tiles of the path.
    harness.RunFrames(20);
    EXPECT_NEAR(head.node().position().x - firstStep, 5 * TileSize, 1e-4f);
}

} // namespace

} // namespace quillrun
