/*
 * Runs the snake mode through the harness and compares its reports, the snake's cells and its
 * timing with what the arena allows. Positions are turned into whole tiles, so that tests can
 * steer by cell and compare the head, tails and food. Several tests play more than once on the
 * same object pool, because a snake that served one run is used again in the next and must behave
 * as new. The path that cuts its own loops is tested alone, without a run.
 */
#include "core/Gameplay/Modes/SnakeMode.h"

#include "core/Constants/GameplayConstants.h"
#include "core/Constants/PhysicsLayer.h"
#include "core/Constants/Tags.h"
#include "core/GameObjects/Snakes/PlayerSnakeController.h"
#include "core/GameObjects/Snakes/SnakeTailController.h"
#include "core/GameObjectsPool/GameObjectsPool.h"
#include "engine/Core/Random.h"
#include "engine/Physics/Physics.h"
#include "engine/Render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"
#include "tools/harness/RunHarness.h"

namespace quillrun {

namespace {

using testing::ElementsAre;

/// A ring of twelve places for food, with the start at its lower left.
constexpr std::string_view Ring = "###########\n"
                                  "######aaaa#\n"
                                  "######a--a#\n"
                                  "######a--a#\n"
                                  "######aaaa#\n"
                                  "###########";

// The mode is dereferenced unchecked, so the harness must have been made with GameplayType::Snake.
PlayerSnakeController& SnakeOf(const RunHarness& harness) {
    return harness.run().modeAs<SnakeMode>()->snake();
}

// Rounding is needed because a moving snake is between tiles for most frames; the cell changes
// halfway across.
Vec2i CellOf(const Component& object) {
    const Vec2 tiles = object.node().position() / TileSize;
    return {RoundToInt(tiles.x), RoundToInt(tiles.y)};
}

using SnakeModeTest = EngineTest;

TEST_F(SnakeModeTest, MovesGiveTheirReports) {
    // Numbers let time pass between swipes. Left alone for 3 the snake is defeated, yet a pause of
    // 5 brings no defeat, so paused time does not count. In the last case the swipes come after
    // the defeat and no longer activate anything.
    const std::pair<const char*, const char*> cases[] = {
        {"3", "start, defeat undefined"},
        {"d 1", "start"},
        {"1 d 0.3", "start"},
        {"1 l 0.3", "start, activate, defeat undefined"},
        {"1 r 0.5", "start, activate"},
        {"1 pause 5 resume 0.3", "start"},
        {"3 r u 1", "start, defeat undefined"},
    };
    // Without places for food, meals cannot add to the reports.
    std::string bare(Ring);
    std::ranges::replace(bare, 'a', '-');
    for (const auto& [moves, reports] : cases) {
        RunHarness harness(GameplayType::Snake, bare);
        harness.Play(moves);
        EXPECT_EQ(harness.Summary(), reports) << moves;
        EXPECT_EQ(harness.run().playerAlive(), harness.Count("defeat undefined") == 0) << moves;
    }
}

TEST_F(SnakeModeTest, ItGrowsByEachMealUntilItBitesItself) {
    for (int seed = 1; seed <= 4; ++seed) {
        // The four seeds also give four frame rates, from 15 to 60 a second, and the same route
        // must work at each.
        RunHarness harness(GameplayType::Snake, Ring,
                           {.seed = seed, .frameSeconds = 1.0f / (15.0f * static_cast<float>(seed))});
        // The corners of the ring, clockwise from the start at {6, 1}: up the left side, right
        // along the top, down, and back along the bottom.
        std::map<Vec2i, const char*> turns{{{6, 4}, "r"}, {{9, 4}, "d"}, {{9, 1}, "l"}, {{6, 1}, "u"}};
        Vec2i last;
        for (; harness.run().playerAlive() && harness.time() < 60; harness.RunFrames()) {
            const auto& snake = SnakeOf(harness);
            last = CellOf(snake);
            // The ring has twelve cells, so a head and eleven tails fill it. From then on the
            // snake turns right at {6, 2} and down at {7, 2}, into its own body at {7, 1}.
            // Repeating the insert is harmless, since a map keeps the keys it has.
            if (snake.tails().size() >= 11 && last == Vec2i{6, 1})
                turns.insert({{{6, 2}, "r"}, {{7, 2}, "d"}});
            if (turns.contains(last))
                harness.Play(turns.at(last));
            // There may be at most three more tails than meals, so the eleven that fill the ring
            // take at least eight meals.
            ASSERT_LE(std::ssize(snake.tails()), harness.Count("collected snakeFood") + 3);
            for (const auto* food : GameObjectsPool::Instance().FindWithTag(Tags::SnakeFood))
                for (const auto& tail : snake.tails())
                    ASSERT_NE(CellOf(*food), CellOf(*tail));
        }
        EXPECT_EQ(last, (Vec2i{7, 2})) << "it fills the ring unharmed, and then cuts across itself";
        EXPECT_EQ(harness.Count("defeat undefined"), 1);
        EXPECT_THAT(GameObjectsPool::Instance().FindWithTag(Tags::SnakeTail), testing::IsEmpty());
    }
    EXPECT_EQ(GameObjectsPool::Instance().FreeCount(PlayerSnakePrefab), 1) << "one hero serves every run";
}

TEST_F(SnakeModeTest, ARandomSwiperStaysInTheArenaAndAUsedPoolPlaysAlike) {
    constexpr std::string_view Arena = "############\n"
                                       "#aa-a--a-aa#\n"
                                       "#a-##--#-a-#\n"
                                       "#-a-a--a--a#\n"
                                       "#a-a-##-a--#\n"
                                       "#--a-aa--a-#\n"
                                       "############";
    // Mostly it turns to where the way is free, so that it eats and grows before it crashes.
    const auto play = [&](int seed) {
        RunHarness harness(GameplayType::Snake, Arena, {.seed = seed});
        RandomStream player(seed);
        bool inside = true;
        // The walk ends at the defeat or as soon as the head is out of place, so a stray snake is
        // reported once rather than on every later frame.
        for (int move = 0; move < 400 && inside && harness.run().playerAlive(); ++move) {
            // A turn is made at the next step, before the head leaves its tile.
            const Vec2 head = SnakeOf(harness).node().position();
            // Collects the directions whose neighbouring tile holds neither a wall nor a snake.
            std::string free;
            for (const auto& [way, step] : {std::pair{'u', Direction::Up},
                                            {'d', Direction::Down},
                                            {'l', Direction::Left},
                                            {'r', Direction::Right}})
                if (!Physics::OverlapPoint(head + step * TileSize,
                                           Layers(PhysicsLayer::Walls, PhysicsLayer::Snakes)))
                    free += way;
            // A blind swipe comes when no way is free, or otherwise one time in twenty. It may
            // steer into a wall or a tail, which is how many runs can end.
            const bool blind = free.empty() || player.Range(0, 20) == 0;
            harness.Play(std::string(1, blind ? "udlr"[player.Range(0, 4)]
                                              : free[player.Range(0, static_cast<int>(free.size()))]));
            for (int frame = player.Range(1, 6); frame > 0 && inside; --frame) {
                harness.RunFrames();
                if (!harness.run().playerAlive())
                    break;
                const auto& snake = SnakeOf(harness);
                const Vec2i cell = CellOf(snake);
                // The arena is 12 by 7 with a border of wall, which leaves x from 1 to 10 and y
                // from 1 to 5. The overlap test covers the walls within.
                inside = cell.x > 0 && cell.y > 0 && cell.x < 11 && cell.y < 6 &&
                         !Physics::OverlapPoint(snake.node().position(), Layers(PhysicsLayer::Walls));
                EXPECT_TRUE(inside) << "move " << move << " at " << cell.x << ", " << cell.y;
            }
        }
        return harness.Summary();
    };
    int meals = 0;
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        const std::string first = play(seed);
        // Adds one for a run with any meal, however many it had, so at least three of the twelve
        // runs must eat.
        meals += first.find("collected snakeFood") != std::string::npos;
        EXPECT_THAT(GameObjectsPool::Instance().objectsOutsidePool(), testing::IsEmpty());
        EXPECT_EQ(play(seed), first);
    }
    EXPECT_GE(meals, 3) << "the swiper lives long enough to eat";
}

TEST_F(SnakeModeTest, TheFirstStepComesAWholeTutorialStepAfterTheSnakeEmerges) {
    const auto firstStep = [] {
        // Frames of 1/480 second keep the measuring error small: the tolerance of 0.005 below is a
        // little over two of them.
        RunHarness harness(GameplayType::Snake, Ring, {.frameSeconds = 1.0f / 480});
        while (harness.Count("start") == 0)
            harness.RunFrames();
        const float started = harness.time();
        const Vec2 start = SnakeOf(harness).node().position();
        // Five seconds bound the wait, so a snake that never moves gives a wrong time instead of
        // an endless loop.
        while (SnakeOf(harness).node().position() == start && harness.time() < started + 5)
            harness.RunFrames();
        const float took = harness.time() - started;
        // Swiping leaves the pooled hero at the faster pace for the next run.
        harness.Play("r 1");
        return took;
    };
    const auto frames = static_cast<float>(Sprite::Frames("run/snakes/player-head").size());
    // The wait grows with the number of pictures in the head's animation: six of them, for
    // example, would give 0.6 + 0.5 = 1.1 seconds.
    const float expected = 0.6f + frames / 12;
    EXPECT_NEAR(firstStep(), expected, 0.005f);
    EXPECT_NEAR(firstStep(), expected, 0.005f) << "in a pool that has served a run";
}

TEST_F(SnakeModeTest, FoodIsServedEvenWithoutPicturesInTheTuning) {
    GameplayConstants tuning = GameplayConstants::Instance();
    // With an empty list there is nothing to choose from, and the food must fall back to the
    // apple.
    tuning.snakeFoodSprites.clear();
    GameplayConstants::Override(tuning);
    RunHarness harness(GameplayType::Snake, Ring);
    harness.Play("1");
    const auto food = GameObjectsPool::Instance().FindWithTag(Tags::SnakeFood);
    ASSERT_EQ(food.size(), 1u);
    EXPECT_EQ(food.front()->node().Get<SpriteRenderer>()->sprite(), Sprite::Named("run/pickups/food-apple"));
}

TEST(SnakePathTest, CutsLoopsAheadAndKeepsOnlyTheEndsOfStraightRuns) {
    SnakePath path;
    path.Restart({0, 0});
    // {0, 1} lies on the straight way to {0, 2} and is dropped, while {0, 2} and {1, 2} are
    // corners and stay.
    for (const Vec2 point : {Vec2{0, 1}, {0, 2}, {1, 2}, {1, 3}})
        path.Add(point);
    EXPECT_THAT(path.points(), ElementsAre(Vec2{0, 0}, Vec2{0, 2}, Vec2{1, 2}, Vec2{1, 3}));
    // {0, 2} is still ahead, so going back to it removes the loop through {1, 2} and {1, 3}.
    path.Add({0, 2});
    EXPECT_THAT(path.points(), ElementsAre(Vec2{0, 0}, Vec2{0, 2}));

    // This passes {0, 0}. When that point is added again it goes on the end, and {0, 2}, {1, 2},
    // {1, 0} and {0, 0} remain.
    path.Advance();
    path.Add({1, 2});
    path.Add({1, 0});
    path.Add({0, 0});
    EXPECT_EQ(path.remaining(), 4) << "a point that was passed cuts nothing";
}

} // namespace

} // namespace quillrun
