/*
 * Plays arcade runs with a practice climber and checks the rules around them: flights between
 * zones, bonus zones, chasers, timed events and wall snakes. Most tests change the tuning first,
 * then build a harness, climb until an event has been counted, and read the run's state at that
 * moment. Tuning has to come before the harness, so that the run starts with it. The last test
 * swipes at random in several modes, to find states that the scripted climbs miss and to compare
 * runs on a used pool.
 */
#include "core/Gameplay/Modes/ArcadeMode.h"

#include "core/Constants/PhysicsLayer.h"
#include "core/Constants/Tags.h"
#include "core/GameObjects/Pickups/DotController.h"
#include "core/GameObjects/Snakes/SnakeHeadController.h"
#include "core/GameObjects/Walls/WallController.h"
#include "core/Gameplay/Endless/WallSnakeRows.h"
#include "core/Gameplay/RunMaterials.h"
#include "core/Powerups/PowerupsSettings.h"
#include "engine/Physics/Physics.h"
#include "tests/core/Gameplay/EndlessTest.h"

#include <set>

namespace quillrun {

namespace {

using enum BonusZoneType;
using testing::HasSubstr;
using testing::IsEmpty;

class ArcadeModeTest : public EndlessTest {
protected:
    /// The first zone then has a door, to this kind of bonus zone.
    static void OfferOnly(BonusZoneType type) {
        // One kind, one door at most and hardly any cooldown take chance out of which bonus zone a
        // run meets.
        Tune([type](GameplayConstants& tuning) {
            tuning.bonusZones = {{type, true, 4}};
            tuning.zoneBonusCooldown = 0.01f;
            tuning.zoneBonusCooldownVar = 0;
            tuning.bonusZoneMaxCount = 1;
        });
    }

    static bool EnterBonusZone(RunHarness& harness) {
        return PracticeClimb::ThroughDoorsUntil(harness, [&] {
            // Waiting for the hero to stop as well means that callers start from rest inside the
            // zone, not on the way in.
            return harness.run().bonusZoneActive() != Undefined && harness.hero().Stopped();
        });
    }

    static bool FlyUntil(RunHarness& harness, int flights) {
        // The count must be met exactly, so `flights` should be above what the run has already
        // counted.
        return PracticeClimb::Until(harness, [&] { return harness.Count("flight") == flights; });
    }

    static bool IsWallAt(Vec2 place) { return Physics::OverlapPoint(place, Layers(PhysicsLayer::Walls)); }
};

TEST_F(ArcadeModeTest, AFlightIsNoDistanceAndEndsInANewZoneAtAnyFrameRate) {
    for (const float frameSeconds : {1.0f / 60, 1.0f / 12}) {
        RunHarness harness(GameplayType::Arcade, "", {.frameSeconds = frameSeconds});
        const Color firstColor = harness.run().wallsColor();
        ASSERT_TRUE(PracticeClimb::Until(harness, [&] { return harness.Count("zone") == 1; }));
        // The distance and the magnet's time are noted before the flight, so that both can be
        // shown to stand still through it.
        const int distance = harness.distance();
        harness.Play("magnet");
        const float magnetTime = harness.run().powerupTime(PowerupType::Magnet);

        const Node& wind = *harness.run().node().Find("wind");
        EXPECT_TRUE(wind.active()) << "it blows the hero up to the next zone";
        ASSERT_TRUE(FlyUntil(harness, 1));
        EXPECT_FALSE(wind.active());
        EXPECT_NEAR(harness.distance(), distance, 1);
        // The hero's cell has risen by more than 152 tiles while the distance stayed put: height
        // in the world and distance part ways with each flight.
        EXPECT_GT(harness.heroCell().y, distance + 19 * 8);
        // Up to two frames of the magnet's time may pass around the flight, hence a tolerance that
        // grows with the frame length.
        EXPECT_NEAR(harness.run().powerupTime(PowerupType::Magnet), magnetTime, 2 * frameSeconds);
        // The hero hangs right below a wall, and another one seven tiles down closes the hall
        // beneath.
        EXPECT_TRUE(IsWallAt(harness.hero().position() + Vec2{0, TileSize}));
        EXPECT_TRUE(IsWallAt(harness.hero().position() - Vec2{0, 7 * TileSize})) << "the hall is closed";
        EXPECT_NE(harness.run().wallsColor(), firstColor);
        EXPECT_EQ(harness.run().modeAs<ArcadeMode>()->currentZone(), 1);
    }
}

TEST_F(ArcadeModeTest, TheFlightsColourChangeFadesOnlyWhatFreezeLeavesInSight) {
    struct Case {
        const char* name;
        /// Seconds of Freeze, which stand still through the flight; 0 for none.
        float freeze;
        bool firstFades, secondFades;
        /// The walls' first ink shows the colour of the moment, rather than the frost.
        bool firstInSight;
    };
    const Case cases[] = {
        {"without Freeze", 0, true, true, true},
        {"as Freeze is thawing", 1.5f, true, false, true},
        {"deep in Freeze", 5, false, false, false},
    };
    const Color frost = GameplayConstants::Instance().freezeColor;
    const RunMaterials& materials = RunMaterials::current();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The override gives Freeze the case's duration, so it must be in place before the powerup
        // is played.
        PowerupsSettings::Override({.powerupsInfo = {{PowerupType::Freeze, test.freeze, 0}}});
        RunHarness harness(GameplayType::Arcade, "");
        ASSERT_TRUE(PracticeClimb::Until(harness, [&] { return harness.Count("zone") == 1; }));
        if (test.freeze > 0)
            harness.Play("freeze");
        const ColorPair from = harness.run().wallColors();
        // This stops at the first frame in which the wall colours move. The flight count is
        // watched too, so that the loop ends even if they never do.
        while (harness.run().wallColors() == from && harness.Count("flight") == 0)
            harness.RunFrames();
        ASSERT_EQ(harness.Count("flight"), 0) << "the colours change during the flight";
        // The colours are sampled half a second into the change and again a second later, when it
        // is over.
        harness.RunSeconds(0.5f);
        const ColorPair halfway = harness.run().wallColors();
        const Color wallsFirstInk = materials.walls.GetColor(Material::FirstInk);
        const Color wallsSecondInk = materials.walls.GetColor(Material::SecondInk);
        harness.RunSeconds(1);
        const ColorPair to = harness.run().wallColors();

        // A colour fades if the halfway sample equals neither end. One that has already jumped
        // equals `to`, and one that has not moved equals `from`.
        EXPECT_EQ(halfway.first != from.first && halfway.first != to.first, test.firstFades);
        EXPECT_EQ(halfway.second != from.second && halfway.second != to.second, test.secondFades);
        EXPECT_EQ(wallsFirstInk, test.firstInSight ? halfway.first : frost);
        EXPECT_EQ(wallsSecondInk, test.freeze > 0 ? frost : halfway.second);
        // A second and a half has passed since the change began, as long as the shorter Freeze
        // lasts, yet the dots are still frosted because its time does not run during the flight.
        EXPECT_EQ(materials.dots.GetColor(Material::FirstInk), test.freeze > 0 ? frost : to.first);
    }
}

TEST_F(ArcadeModeTest, TheDistanceIsTheNearestWholeTile) {
    RunHarness harness(GameplayType::Arcade, "");
    // 0.31 is between two and a half and three tiles, so the 3 shows that the distance is rounded
    // rather than cut off; 1.0 lies a little over eight and goes down to 8.
    for (const auto& [height, tiles] : {std::pair(0.25f, 2), std::pair(0.31f, 3), std::pair(1.0f, 8)}) {
        harness.hero().node().setPosition({0, height});
        harness.RunFrames();
        EXPECT_EQ(harness.distance(), tiles) << height;
    }
}

TEST_F(ArcadeModeTest, WhatLiesSixUnitsBelowTheHeroIsDroppedAtTheNextStep) {
    RunHarness harness(GameplayType::Arcade, "");
    const Vec2 hero = harness.hero().position();
    // The two dots lie 0.1 on either side of the limit, so one step must tell them apart.
    const DotController& kept = DotPrefab.Spawn(harness.run().node(), hero - Vec2{0, 5.9f});
    const DotController& dropped = DotPrefab.Spawn(harness.run().node(), hero - Vec2{0, 6.1f});
    harness.RunFrames();
    EXPECT_TRUE(dropped.removed());
    EXPECT_FALSE(kept.removed());
}

TEST_F(ArcadeModeTest, TheGraveStandsWhereTheBestDistanceIsReached) {
    constexpr int Best = 150;
    RunHarness harness(GameplayType::Arcade, "", {.prevDistance = Best});
    ASSERT_TRUE(PracticeClimb::Until(harness, [&] { return harness.distance() >= Best; }));
    const Node& grave = *harness.run().node().Find("grave");
    // The best distance lies beyond one flight. Since flights add height but no distance, the
    // grave cannot simply stand at 150 tiles up; it has to allow for the flight.
    EXPECT_EQ(harness.Count("flight"), 1);
    EXPECT_TRUE(grave.active());
    EXPECT_NEAR(grave.position().y, harness.hero().position().y, 1.5f * TileSize);
}

TEST_F(ArcadeModeTest, EachBonusZoneIsEnteredFromEitherSideAndLeftIntoTheMainPath) {
    for (const BonusZoneType type : {Pipe, Saws, Snakes}) {
        OfferOnly(type);
        std::set<int> columns;
        for (int seed = 5; seed <= 10; ++seed) {
            SCOPED_TRACE(fmt::format("type {} seed {}", static_cast<int>(type), seed));
            RunHarness harness(GameplayType::Arcade, "",
                               {.seed = seed, .frameSeconds = seed % 3 ? 1.0f / 60 : 1.0f / 20});
            ASSERT_TRUE(EnterBonusZone(harness));
            EXPECT_EQ(harness.run().playerIsRunning(), type == Pipe);
            // The draft of a shaft blows for as long as the hero is in it, landings and all.
            const Node& wind = *harness.run().node().Find("wind");
            EXPECT_EQ(wind.active(), type == Pipe);
            // The column of the zone is noted in tiles, to compare the two sides after all the
            // seeds.
            columns.insert(RoundToInt(harness.run().camera().columnX() / TileSize));

            // The second flight shows that the hero got back to the main path and climbed on to
            // its end.
            ASSERT_TRUE(
                PracticeClimb::ThroughDoorsUntil(harness, [&] { return harness.Count("flight") == 2; }))
                << harness.heroCell().x << ", " << harness.heroCell().y;
            EXPECT_EQ(harness.Count(fmt::format("bonus zone {}", static_cast<int>(type))), 1);
            EXPECT_EQ(harness.Count("destroyed bonusDoor"), 1) << "one is all that the tuning allows";
            EXPECT_FALSE(wind.active());
            EXPECT_FLOAT_EQ(harness.run().camera().position().x, harness.run().camera().columnX());
        }
        // The set drops repeats and is sorted, so this holds only if the six seeds led to both
        // sides, 127 tiles to the left and to the right, and nowhere else.
        EXPECT_THAT(columns, testing::ElementsAre(-127, 127));
    }
}

TEST_F(ArcadeModeTest, TheChaserCatchesAHeroWhoWaitsAndIsReplacedAfterAShieldAndARevive) {
    OfferOnly(Snakes);
    RunHarness harness(GameplayType::Arcade, "");
    ASSERT_TRUE(EnterBonusZone(harness));
    // The hero goes up one move and then waits. The shield takes the first catch, which destroys
    // that chaser together with its tail.
    harness.Play("U shield");
    ASSERT_TRUE(RunUntil([&] { return harness.Count("destroyed snake") == 1; }));
    EXPECT_EQ(harness.Count("shield off snake"), 1);
    EXPECT_THAT(Tagged(Tags::SnakeTail), IsEmpty());

    // With the shield gone, the chaser that took over defeats the hero.
    ASSERT_TRUE(RunUntil([&] { return harness.Count("defeat newSnake") == 1; }));
    harness.Play("revive");
    ASSERT_EQ(Tagged(Tags::SnakeHead).size(), 1u);
    // After the revive a single head is left, and it has not started yet, which gives the hero
    // time to move off.
    EXPECT_FALSE(static_cast<SnakeHeadController*>(Tagged(Tags::SnakeHead)[0])->started());
}

TEST_F(ArcadeModeTest, AChaserThatFallsBehindLeavesAndAnotherTakesOver) {
    OfferOnly(Snakes);
    RunHarness harness(GameplayType::Arcade, "");
    ASSERT_TRUE(EnterBonusZone(harness));
    const auto* first = static_cast<SnakeHeadController*>(Tagged(Tags::SnakeHead).at(0));
    // The target is fixed once, at ten stops more than now. The condition passed in never holds,
    // so the loop ends by the count of stops and not by a place reached.
    for (int stops = harness.Count("stop") + 10; harness.Count("stop") < stops;)
        PracticeClimb::Until(
            harness, [] { return false; }, FrameSeconds / 2);
    ASSERT_TRUE(RunUntil([&] { return first->finished(); }));
    // The finished chaser still carries its tag, so two heads are found, the newcomer second.
    ASSERT_EQ(Tagged(Tags::SnakeHead).size(), 2u);
    // The newcomer shares the last checkpoint of the first, and so heads for the same place.
    EXPECT_EQ(static_cast<SnakeHeadController*>(Tagged(Tags::SnakeHead)[1])->checkpoints().back(),
              first->checkpoints().back());
}

TEST_F(ArcadeModeTest, TimersBringPowerupsMonkeysAndWallSnakesUnlessTheMaskForbids) {
    Tune([](GameplayConstants& tuning) {
        // Short, fixed cooldowns make each timer fire many times in three flights, so a sound that
        // is missing means that the feature is off and not that its turn had not come.
        tuning.powerupCooldown = tuning.snakeCooldown = 0.5f;
        tuning.powerupCooldownVar = tuning.snakeCooldownVar = 0;
        tuning.powerupFreezeChance = 0;
        tuning.monkeyCooldown = {1};
        tuning.monkeyCooldownVar = {0};
    });
    for (const bool forbidden : {false, true}) {
        RunOptions options;
        if (forbidden)
            options.parameters.maskFeatures = {{MaskFeatureType::NoSnakes}, {MaskFeatureType::NoMonkeys}};
        RunHarness harness(GameplayType::Arcade, "", options);
        PracticeClimb::Until(harness,
                             [&] { return harness.Count("flight") == 3 || !harness.run().playerAlive(); });
        // The hero may die on the way, so he is revived and climbs on; the limit of 20 revives
        // keeps the loop from going on for good.
        while (!harness.run().playerAlive() && harness.Count("revive") < 20) {
            harness.Play("revive");
            PracticeClimb::Until(
                harness, [&] { return harness.Count("flight") == 3 || !harness.run().playerAlive(); });
        }
        EXPECT_THAT(harness.Summary(), HasSubstr("on collected"));
        // The comparison works both ways: the sound must be heard in the free run and must be
        // absent in the masked one. Powerups are not masked and are expected in both.
        EXPECT_EQ(harness.CountPlayed("run/monkey_in") > 0, !forbidden);
        EXPECT_EQ(harness.CountPlayed("run/wall_snake_warning") > 0, !forbidden);
    }
}

TEST_F(ArcadeModeTest, WallSnakeRowsListTheTilesBetweenTheFirstAndLastGap) {
    RunHarness harness(GameplayType::Story, "#############\n##--##-#---##\n######S######\n#############");
    const SnakeLine right = MeasureSnakeLine({0, TileSize}, Direction::Right);
    // The hero's row is at height 0, so this reads the row above. Its first and last gaps are
    // columns 2 and 10, which gives nine entries, with 1 for a gap and 0 for a brick.
    EXPECT_THAT(right.gaps, testing::ElementsAre(1, 1, 0, 0, 1, 0, 1, 1, 1));
    // The first brick is the wall just before the first gap: column 1, five to the left of the
    // hero's column 6.
    EXPECT_NEAR(right.firstBrick->node().position().x, -5 * TileSize, 1e-4f);
    EXPECT_THAT(MeasureSnakeLine({0, TileSize}, Direction::Left).gaps,
                testing::ElementsAre(1, 1, 1, 0, 1, 0, 0, 1, 1));
    // A row without gaps gives an empty list, and so does a height above the grid, where there are
    // no walls at all.
    EXPECT_THAT(MeasureSnakeLine({0, 2 * TileSize}, Direction::Right).gaps, IsEmpty());
    EXPECT_THAT(MeasureSnakeLine({0, 5}, Direction::Right).gaps, IsEmpty());
}

TEST_F(ArcadeModeTest, ARandomSwiperStaysInTheMazeAndAUsedPoolPlaysAlike) {
    const auto play = [](GameplayType mode, BonusZoneType zone, int seed) {
        RunOptions options{.seed = seed, .bossIndex = seed, .bossHealth = 1000};
        options.parameters.bombChance = 0.1f;
        RunHarness harness(mode, "", options);
        harness.Play("U");
        EXPECT_TRUE(zone == Undefined || EnterBonusZone(harness));
        // The swipes come from a stream of their own, seeded like the run, so the same seed
        // repeats both the maze and the moves.
        RandomStream player(seed);
        for (int move = 0; move < 150; ++move) {
            if (!harness.run().playerAlive())
                harness.Play("revive");
            if (player.Range(0, 8) == 0)
                harness.Play(player.Range(0, 3) ? "shield" : "freeze");
            // Up is listed twice and so comes up twice as often as any other direction, which
            // keeps the hero climbing.
            harness.Play(std::string(1, "uudlr"[player.Range(0, 5)]));
            harness.RunFrames(player.Range(0, 20));
            // The place is checked while a living hero is at rest; it must then be an open tile
            // less than six tiles from the middle of the camera's column.
            if (harness.run().playerAlive() && harness.hero().Stopped()) {
                EXPECT_FALSE(IsWallAt(harness.hero().position())) << move;
                EXPECT_LT(std::abs(harness.hero().position().x - harness.run().camera().columnX()),
                          6 * TileSize)
                    << move;
            }
        }
        // The summary is taken before the harness goes out of scope, so the run has ended and
        // given its objects back by the time the caller looks at the pool.
        return harness.Summary();
    };
    const std::pair<GameplayType, BonusZoneType> runs[] = {{GameplayType::Boss, Undefined},
                                                           {GameplayType::Arcade, Undefined},
                                                           {GameplayType::Arcade, Pipe},
                                                           {GameplayType::Arcade, Saws},
                                                           {GameplayType::Arcade, Snakes}};
    for (const auto& [mode, zone] : runs) {
        if (zone != Undefined)
            OfferOnly(zone);
        for (int seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(
                fmt::format("mode {} zone {} seed {}", static_cast<int>(mode), static_cast<int>(zone), seed));
            PracticeClimb::UseSections();
            const std::string first = play(mode, zone, seed);
            EXPECT_THAT(GameObjectsPool::Instance().objectsOutsidePool(), IsEmpty());
            // Where bombs lie depends on earlier runs, by design.
            if (mode == GameplayType::Arcade) {
                // The second play starts from a pool that the first has used. An equal summary
                // shows that no state carried over in reused objects changes the run.
                EXPECT_EQ(play(mode, zone, seed), first);
            }
        }
    }
}

} // namespace

} // namespace quillrun
