/*
 * Checks the hazards of a run: bats, cannons, fish, pop-out blocks, teeth, wall snakes and
 * monkeys. Most behaviour is covered by a table of small text maps with scripted moves, which the
 * parameterised suite plays and compares with the expected events and final cell. The separate
 * tests below it build a tiny map, add snakes or monkeys by hand where a map cannot express the
 * setup, and step time through the harness. They read the results from the objects currently
 * outside the pool and from the counts of sounds played and events reported.
 */
#include "core/GameObjects/Monkeys/MonkeyController.h"
#include "core/GameObjects/Monkeys/MonkeyGroups.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjects/WallSnakes/SnakeController.h"
#include "core/GameObjects/Walls/WallController.h"
#include "core/GameObjectsPool/GameObjectsPool.h"
#include "core/Powerups/PowerupsSettings.h"
#include "engine/Render/Camera.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "tests/core/GameObjects/TileCaseTest.h"
#include "tools/harness/RunHarness.h"

namespace quillrun {

namespace {

// Under a map, a run lists its moves, the expected events and, unless it ends in defeat, the
// hero's final cell. In the moves, letters are swipes and numbers are seconds of waiting. Cells
// count from 0, from the left and from the bottom row: in Bat the hero starts at {1, 1} and a
// shielded R ends at {5, 1}. Close pairs of times pin a moment from both sides: Cannon spares the
// hero at 1.2 s and has hit by 1.5 s, while Fish spares it at 2.05 s and has struck by 2.15 s.
const TileCase Hazards[] = {
    {"Bat",
     R"(
        #######
        #S---l#
        #######)",
     {
         {"1", "", Vec2i{1, 1}},
         {"1.5", "defeat bat"},
         {"shield R", "shield on, shield off bat, destroyed bat", Vec2i{5, 1}},
         {"freeze 2 R", "freeze on, destroyed bat", Vec2i{5, 1}},
         {"R revive 3 R", "defeat bat, revive", Vec2i{5, 1}},
     }},
    {"BatTurnsAtIce",
     R"(
        #######
        #S-i-l#
        #######)",
     {
         {"4", "", Vec2i{1, 1}},
     }},
    {"BatFliesOverDotsAndThroughAPassableTimerWall",
     R"(
        #####
        ##d##
        ##,##
        ##t##
        ##S##
        #####)",
     {
         {"1.5", "defeat bat"},
     }},
    {"BatTurnsAtASolidTimerWall",
     R"(
        ########
        #-tS--l#
        ########)",
     {
         {"L 2", "touched timerWall", Vec2i{1, 1}},
         {"L 4", "touched timerWall, defeat bat"},
     }},
    {"Cannon",
     R"(
        #######
        #S----<
        #-#####
        #######)",
     {
         {"1.2", "", Vec2i{1, 2}},
         {"1.5", "defeat bullet"},
         {"shield 1.5", "shield on, shield off bullet, destroyed bullet", Vec2i{1, 2}},
         {"1.1 freeze 2", "freeze on", Vec2i{1, 2}},
         {"1.5 revive 3", "defeat bullet, revive", Vec2i{1, 2}},
         {"1.5 revive R 1.1", "defeat bullet, revive, defeat bullet"},
     }},
    {"CannonHitsAcrossANarrowCorridor",
     R"(
        #v#
        #S#
        ###)",
     {
         {"1.1", "defeat bullet"},
         {"1.1 revive U 1.1", "defeat bullet, revive, defeat bullet"},
     }},
    {"Fish",
     R"(
        ########
        ##f#####
        #S-----#
        ########)",
     {
         {"2.05", "", Vec2i{1, 1}},
         {"2.15", "defeat fishSpikes"},
         {"R L R 3", "touched fishTrigger", Vec2i{6, 1}},
         {"R 2.6 L", "touched fishTrigger, defeat fishSpikes"},
         {"R 2.75 L", "touched fishTrigger", Vec2i{1, 1}},
         {"R 2.2 freeze L", "touched fishTrigger, freeze on", Vec2i{1, 1}},
         {"R 2.2 shield L", "touched fishTrigger, shield on, shield off fishSpikes", Vec2i{6, 1}},
     }},
    {"PopOutBlock",
     R"(
        ######
        #S---m
        ######)",
     {
         {"R 0.45", "", Vec2i{4, 1}},
         {"R 0.6", "defeat spikesM"},
         {"R L 0.6 R", "defeat spikesM"},
         {"R L 1.6 R 0.3", "", Vec2i{4, 1}},
         {"R L 1.6 R 0.6", "defeat spikesM"},
         {"R L 0.6 shield R", "shield on, shield off spikesM", Vec2i{1, 1}},
         {"R L 0.6 freeze R 1", "freeze on", Vec2i{4, 1}},
         {"freeze R 1", "freeze on", Vec2i{4, 1}},
         {"R 0.6 revive 2", "defeat spikesM, revive", Vec2i{4, 1}},
     }},
    {"Teeth",
     R"(
        #######
        #S--K-#
        #######)",
     {
         {"R", "defeat teeth"},
         {"shield R", "shield on, shield off teeth, destroyed teeth", Vec2i{4, 1}},
         {"freeze R", "freeze on, destroyed teeth", Vec2i{4, 1}},
         {"R revive 0.5", "defeat teeth, revive", Vec2i{4, 1}},
         {"R revive L R", "defeat teeth, revive", Vec2i{4, 1}},
     }},
    {"WallSnake",
     R"(
        #########
        #S--!####
        ####-####
        (-#--#--)
        #########)",
     {
         {"R D 1.1", "collected coin, collected dot", Vec2i{4, 1}},
         {"R D 1.3", "collected coin, collected dot, defeat snake"},
         {"R 2.6 D 2", "collected coin, collected dot", Vec2i{4, 1}},
         {"R D shield 3", "collected coin, collected dot, shield on, shield off snake, destroyed snake",
          Vec2i{4, 1}},
         {"R 1.5 freeze 2 D", "collected coin, collected dot, freeze on, destroyed snake", Vec2i{4, 1}},
         {"R D 1.3 revive 3", "collected coin, collected dot, defeat snake, revive", Vec2i{4, 1}},
     }},
    {"WallSnakeGoingDown",
     R"(
        ####(#
        ####-#
        #S!--#
        ####)#)",
     {
         {"R 1.2", "collected coin, collected dot, defeat snake"},
     }},
    {"WallSnakeWithoutAnOpenTile",
     R"(
        #####
        #S-!#
        #(#)#)",
     {
         {"R 3", "collected coin, collected dot", Vec2i{3, 1}},
     }},
};

// The printed form of a case becomes its test name, so it has to be unique and made of letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Hazards, TileCaseTest, testing::ValuesIn(Hazards),
                         testing::PrintToStringParamName());

using HazardsTest = EngineTest;

// Gives world x positions in tiles for the pooled objects now in use whose node has exactly this
// name. The result keeps the pool's order and is not sorted, so callers that compare neighbours
// also depend on the order of spawning. No match gives an empty vector.
std::vector<float> ColumnsOf(std::string_view name) {
    std::vector<float> columns;
    for (const Ref<GameSuperObject>& object : GameObjectsPool::Instance().objectsOutsidePool())
        if (object->node().name() == name)
            columns.push_back(object->node().position().x / TileSize);
    return columns;
}

TEST_F(HazardsTest, AWallSnakeRunsItsRowsInTurnAndSkipsThoseWithoutAGap) {
    RunHarness harness(GameplayType::Story, "###\n#S#\n###");
    Node& run = harness.run().node();
    WallController& brick = WallPrefab(0).Spawn(run, {0, 0.6f});
    const SnakeLine solid{brick, {0, 0}, Direction::Right};
    // Neither line can hold a snake: the first has a wall but no open tile (all 0), the second has
    // an open tile but no wall. With nothing usable in the list the result is null.
    EXPECT_EQ(SnakeController::AddSnakes(run, {solid, {nullptr, {1}, Direction::Right}}), nullptr);

    // The solid row is skipped, then the second row runs before the third. Tile i spans columns i
    // + 0.5 to i + 1.5, so open tiles 2 and 3 form one gap with edges at 2.5 and 4.5, and open
    // tile 6 a second with edges at 6.5 and 7.5. At 1.6 s just these four exist, which shows that
    // the third row has not begun.
    const SnakeController* snake = SnakeController::AddSnakes(
        run, {solid, {brick, {0, 0, 1, 1, 0, 0, 1}, Direction::Right}, {brick, {1}, Direction::Left}});
    harness.Play("1.6");
    using testing::FloatNear;
    EXPECT_THAT(ColumnsOf("eWallDamage"), testing::Pointwise(FloatNear(0.01f), {2.5f, 4.5f, 6.5f, 7.5f}));
    harness.Play("1.8");
    // Two exit sounds belong to a gap: the two gaps of the second row make 4, and the single gap
    // of the third row brings the total to 6.
    EXPECT_EQ(harness.CountPlayed("run/wall_snake_exit"), 4);
    harness.Play("0.5");
    EXPECT_EQ(harness.CountPlayed("run/wall_snake_exit"), 6);
    harness.Play("1");
    EXPECT_TRUE(snake->removed());
}

TEST_F(HazardsTest, AWallSnakesEdgesAreStillUnderFreezeAndAllShowAfterIt) {
    // Shortens Freeze to half a second, so that one check can fall inside it and the next just
    // after it.
    PowerupsSettings::Override({.powerupsInfo = {{PowerupType::Freeze, 0.5f, 0}}});
    // Joins the state of the damage edges into one string. The comparisons below therefore also
    // require exactly one edge to exist, since a second one would lengthen the text.
    const auto edges = [] {
        std::string seen;
        for (const Ref<GameSuperObject>& object : GameObjectsPool::Instance().objectsOutsidePool())
            if (object->node().name() == "eWallDamage")
                seen += std::string(object->node().Get<SpriteRenderer>()->enabled() ? "shown" : "hidden") +
                        (object->particles()->emissionEnabled() ? " chipping" : " still");
        return seen;
    };
    // The first gap's entry edge warns with chips alone; the body reaches it after the 1 s warning.
    for (const auto& [frozenFirst, during, after] :
         {std::tuple{false, "hidden still", "shown chipping"}, {true, "hidden chipping", "shown chipping"}}) {
        SCOPED_TRACE(frozenFirst ? "made under Freeze" : "frozen as it warns");
        RunHarness harness(GameplayType::Story, "###\n#S#\n###");
        Node& run = harness.run().node();
        WallController& brick = WallPrefab(0).Spawn(run, {0, 0.6f});
        if (frozenFirst)
            harness.Play("freeze");
        SnakeController::AddSnakes(run, {{brick, {0, 0, 1, 1}, Direction::Right}});
        // Here Freeze begins 0.2 s into the warning. The first check comes 0.3 s later, with 0.2 s
        // of Freeze left, and the second another 0.3 s on, when it has been over for 0.1 s. That
        // is only 0.8 s after the snake was added, still short of the 1 s warning, so the edge is
        // not shown because the body arrived.
        if (!frozenFirst)
            harness.Play("0.2 freeze");
        harness.Play("0.3");
        EXPECT_EQ(edges(), during);
        harness.Play("0.3");
        EXPECT_EQ(edges(), after);
    }
}

TEST_F(HazardsTest, ABatIsHeardWithinOneAndAHalfUnits) {
    // Rock separates the bat from the hero in both maps, so the bat cannot end the run; only the
    // distance differs.
    for (const auto& [pocket, heard] : {std::pair{"#S##-l#", true}, {"#S###############-l#", false}}) {
        SCOPED_TRACE(pocket);
        const std::string wall(std::string_view(pocket).size(), '#');
        RunHarness harness(GameplayType::Story, wall + "\n" + pocket + "\n" + wall);
        harness.Play("3");
        EXPECT_EQ(harness.CountPlayed("run/bat_stop") > 0, heard);
    }
}

TEST_F(HazardsTest, MonkeysKeepApartWithinNineColumns) {
    for (int seed = 0; seed < 60; ++seed) {
        RunHarness harness(GameplayType::Story, "###\n#S#\n###", {.seed = seed});
        // Cycles through 1, 2 and 3 monkeys, giving twenty seeds to each count.
        const std::size_t count = seed % 3 + 1;
        AddMonkeys(harness.run().node(), static_cast<int>(count), 10 * TileSize);
        const std::vector<float> columns = ColumnsOf("monkey");
        ASSERT_EQ(columns.size(), count);
        // The group is centred on column 10 and may use columns 6 to 14, with neighbours at least
        // 3 apart; the limits allow 0.1 of a column for rounding. The first and last entries are
        // taken as the outermost monkeys, so the columns must come from left to right. With one
        // monkey the spacing loop does not run.
        EXPECT_GT(columns.front(), 5.9f);
        EXPECT_LT(columns.back(), 14.1f);
        for (std::size_t i = 1; i < count; ++i)
            EXPECT_GT(columns[i] - columns[i - 1], 2.9f);
    }
}

TEST_F(HazardsTest, AWaitingMonkeyHoldsItsFirstFrameAtItsWaitingHeight) {
    RunHarness harness(GameplayType::Story, "###\n#S#\n###");
    MonkeyController& monkey = MonkeyPrefab.Place(harness.run().node());
    // The delay is set before Reset so that the wait being tested starts with the new value.
    monkey.setEnterDelay(1);
    monkey.Reset();
    const auto& renderer = *monkey.node().Get<SpriteRenderer>();
    const Sprite first = Sprite::Frames("run/hazards/monkey").front();
    for (const float wait : {0.0f, 0.5f, 0.95f}) {
        SCOPED_TRACE(wait);
        // The listed waits are moments on the harness clock, so only the time still missing is
        // run: 0, then 0.5, then 0.45 seconds.
        harness.RunSeconds(wait - harness.time());
        EXPECT_EQ(monkey.state(), MonkeyState::Undefined);
        EXPECT_EQ(renderer.sprite(), first);
        EXPECT_NEAR(monkey.node().position().y - Camera::main()->node().position().y, 1.6f, 1e-4f);
    }
    // Moves from 0.95 s to 1.05 s, just past the 1 s delay. Height is measured from the camera,
    // and a value under 1.6 shows that the descent has begun.
    harness.RunSeconds(0.1f);
    EXPECT_EQ(monkey.state(), MonkeyState::Enter);
    EXPECT_LT(monkey.node().position().y - Camera::main()->node().position().y, 1.6f);
}

TEST_F(HazardsTest, AMonkeyDropsOneRockUnlessItIsSentAway) {
    // The rock strikes, is taken by the shield, or is never thrown because Freeze sends the monkey
    // away first.
    for (const auto& [moves, report, throws] : {std::tuple{"3", "defeat rock", 1},
                                                {"2 shield 1", "shield off rock", 1},
                                                {"2 freeze", "freeze on", 0}}) {
        SCOPED_TRACE(moves);
        RunHarness harness(GameplayType::Story, "####\n#SM#\n####");
        harness.Play("R");
        const auto& objects = GameObjectsPool::Instance().objectsOutsidePool();
        // The third argument is a projection: the search compares the node's name, not the object
        // itself. The monkey is then moved to the hero's column so that its rock falls on the
        // hero.
        const auto monkey =
            std::ranges::find(objects, "monkey", [](const auto& object) { return object->node().name(); });
        ASSERT_NE(monkey, objects.end());
        (*monkey)->node().setLocalX(harness.hero().position().x);

        harness.Play(moves);
        // The extra time lets the monkey leave, so the last check can demand that none remains
        // outside the pool.
        harness.Play("1.5");
        EXPECT_EQ(harness.Count(report), 1);
        EXPECT_EQ(harness.CountPlayed("run/monkey_attack"), throws);
        EXPECT_THAT(ColumnsOf("monkey"), testing::IsEmpty());
    }
}

} // namespace

} // namespace quillrun
