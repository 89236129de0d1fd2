#include "core/Gameplay/Modes/SnakeMode.h"

#include "core/Constants/Tags.h"
#include "core/GameObjects/Snakes/PlayerSnakeController.h"
#include "core/GameObjects/Snakes/SnakeTailController.h"
#include "core/GameObjectsPool/GameObjectsPool.h"
#include "core/StagesGenerator/StageText.h"
#include "engine/Core/Random.h"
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

PlayerSnakeController& SnakeOf(const RunHarness& harness) {
    return harness.run().modeAs<SnakeMode>()->snake();
}

Vec2i CellOf(const Component& object) {
    const Vec2 tiles = object.node().position() / TileSize;
    return {RoundToInt(tiles.x), RoundToInt(tiles.y)};
}

using SnakeModeTest = EngineTest;

TEST_F(SnakeModeTest, MovesGiveTheirReports) {
    const std::pair<const char*, const char*> cases[] = {
        {"3", "start, defeat undefined"},
        {"d 1", "start"},
        {"1 d 0.3", "start"},
        {"1 l 0.3", "start, activate, defeat undefined"},
        {"1 r 0.5", "start, activate"},
        {"1 pause 5 resume 0.3", "start"},
        {"3 r u 1", "start, defeat undefined"},
    };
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
        RunHarness harness(GameplayType::Snake, Ring,
                           {.seed = seed, .frameSeconds = 1.0f / (15.0f * static_cast<float>(seed))});
        std::map<Vec2i, const char*> turns{{{6, 4}, "r"}, {{9, 4}, "d"}, {{9, 1}, "l"}, {{6, 1}, "u"}};
        Vec2i last;
        for (; harness.run().playerAlive() && harness.time() < 60; harness.RunFrames()) {
            const auto& snake = SnakeOf(harness);
            last = CellOf(snake);
            if (snake.tails().size() >= 11 && last == Vec2i{6, 1})
                turns.insert({{{6, 2}, "r"}, {{7, 2}, "d"}});
            if (turns.contains(last))
                harness.Play(turns.at(last));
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

/// An open square of 15 by 15 tiles, with food anywhere.
std::string Arena() {
    constexpr int Side = 17;
    std::string grid;
    for (int row = 0; row < Side; ++row) {
        const bool edge = row == 0 || row == Side - 1;
        grid += edge ? std::string(Side, '#') : '#' + std::string(Side - 2, 'a') + '#';
        grid += '\n';
    }
    return grid;
}

/// Turns at random, but never toward a wall two tiles away, until the snake bites itself or a minute has
/// passed. Answers all that happened.
std::string SwipeAtRandom(int seed) {
    const StageInfo arena = StageText::ParseGrid(Arena());
    const auto inside = [&](Vec2i cell) {
        return cell.x > 0 && cell.y > 0 && cell.x < arena.width - 1 && cell.y < arena.height - 1;
    };
    constexpr std::pair<char, Vec2i> Swipes[] = {
        {'u', {0, 1}}, {'d', {0, -1}}, {'l', {-1, 0}}, {'r', {1, 0}}};
    RunHarness harness(GameplayType::Snake, arena, {.seed = seed});
    RandomStream player(seed);
    Vec2i heading{0, 1};
    while (harness.run().playerAlive() && harness.time() < 60) {
        const Vec2i cell = CellOf(SnakeOf(harness));
        EXPECT_TRUE(inside(cell)) << harness.time();
        std::vector<std::pair<char, Vec2i>> turns;
        for (const auto& swipe : Swipes)
            if (swipe.second != heading && swipe.second != heading * -1 && inside(cell + swipe.second * 2))
                turns.push_back(swipe);
        if (!turns.empty() && (!inside(cell + heading * 2) || player.Range(0, 3) == 0)) {
            const auto& [key, turn] = turns[player.Range(0, static_cast<int>(turns.size()))];
            harness.Play(std::string(1, key));
            heading = turn;
        }
        harness.RunFrames(player.Range(2, 10));
    }
    return harness.Summary();
}

TEST_F(SnakeModeTest, ARandomSwiperStaysInTheMazeAndAUsedPoolPlaysAlike) {
    int meals = 0;
    for (int seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        const std::string first = SwipeAtRandom(seed);
        meals += first.find("collected snakeFood") != std::string::npos;
        EXPECT_THAT(GameObjectsPool::Instance().objectsOutsidePool(), testing::IsEmpty());
        EXPECT_EQ(SwipeAtRandom(seed), first);
    }
    EXPECT_GE(meals, 3) << "the swiper lives long enough to eat";
}

TEST(SnakePathTest, CutsLoopsAheadAndKeepsOnlyTheEndsOfStraightRuns) {
    SnakePath path;
    path.Restart({0, 0});
    for (const Vec2 point : {Vec2{0, 1}, {0, 2}, {1, 2}, {1, 3}})
        path.Add(point);
    EXPECT_THAT(path.points(), ElementsAre(Vec2{0, 0}, Vec2{0, 2}, Vec2{1, 2}, Vec2{1, 3}));
    path.Add({0, 2});
    EXPECT_THAT(path.points(), ElementsAre(Vec2{0, 0}, Vec2{0, 2}));

    path.Advance();
    path.Add({1, 2});
    path.Add({1, 0});
    path.Add({0, 0});
    EXPECT_EQ(path.remaining(), 4) << "a point that was passed cuts nothing";
}

} // namespace

} // namespace quillrun
