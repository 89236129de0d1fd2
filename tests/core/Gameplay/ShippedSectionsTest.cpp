/*
 * Plays the real section data, first by measuring wall-snake rows in every Snake section and then
 * by sending random swipes through Boss and Arcade runs. The random runs are driven by a seed,
 * which feeds both the game and the swiper, so that a failure can be repeated. Tuning makes the
 * wanted special sections or bonus zone turn up early. After a run the harness is gone, and the
 * pool must have all its objects back before the next one starts.
 */
#include "core/Constants/GameplayConstants.h"
#include "core/Constants/PhysicsLayer.h"
#include "core/Constants/Tags.h"
#include "core/GameObjects/GameSuperObject.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjectsPool/GameObjectsPool.h"
#include "core/Gameplay/Endless/WallSnakeRows.h"
#include "core/Gameplay/RunCamera.h"
#include "core/StagesGenerator/StagesLoader.h"
#include "engine/Core/Random.h"
#include "engine/Physics/Physics.h"
#include "tests/support/EngineTest.h"
#include "tools/harness/RunHarness.h"

namespace quillrun {

namespace {

/// Endless runs on the sections that the game ships, rather than on the practice ones.
class ShippedSectionsTest : public EngineTest {
protected:
    ShippedSectionsTest() : EngineTest({.screenSize = {324, 576}}) {
        // Lava that leaves time to wander.
        Tune([](GameplayConstants& tuning) { tuning.lavaSpeedInit = tuning.lavaSpeedMax = 0.05f; });
    }

    // Changes start from the constants now in force, so successive calls add up: the slow lava set
    // by the constructor still holds when a test tunes something else.
    static void Tune(const std::function<void(GameplayConstants&)>& change) {
        GameplayConstants constants = GameplayConstants::Instance();
        change(constants);
        GameplayConstants::Override(constants);
    }
};

TEST_F(ShippedSectionsTest, EachSnakeSectionHasGapsInTheRowsThatAWallSnakeMayTake) {
    StagesLoader& loader = StagesLoader::Instance();
    loader.PreloadStages();
    int sections = 0;
    // The number of sections is not known here, so the index climbs until the loader throws
    // out_of_range. The count is checked after the loop, since with no sections at all nothing
    // would have been measured.
    for (int index = 0;; ++index, ++sections) {
        std::vector<LevelTileType> tiles;
        try {
            tiles = loader.SectionData({SectionType::Snake, index, false}).ToVector();
        } catch (const std::out_of_range&) {
            break;
        }
        // The height comes from the tile count, so it must be read before the tiles are moved into
        // the stage. The entrance is also written first, through the stage's own indexing.
        StageInfo stage{.width = SectionWidth, .height = static_cast<int>(tiles.size()) / SectionWidth};
        tiles[stage.IndexOf(SectionWidth / 2, 0)] = LevelTileType::Enter;
        stage.tiles = std::move(tiles);
        SCOPED_TRACE(index);
        RunHarness harness(GameplayType::Story, stage);
        // The rows that an Arcade run may choose, from the middle column, which a stage puts at x = 0.
        for (const float row : {6, 7, 8}) {
            for (const Vec2 direction : {Direction::Left, Direction::Right}) {
                const SnakeLine line = MeasureSnakeLine(Vec2{0, row * TileSize}, direction);
                EXPECT_TRUE(line.firstBrick && std::ranges::count(line.gaps, 1) > 0) << row;
            }
        }
    }
    EXPECT_GT(sections, 0);
}

/// Puts a hero who stands below a bonus door, or just above it, on the tile in front of it, and dashes
/// through it.
void TakeADoor(RunHarness& harness) {
    // A door is tried only by a living hero at rest outside a bonus zone; otherwise the call does
    // nothing and the swiper carries on.
    PlayerController& hero = harness.hero();
    if (!harness.run().playerAlive() || !hero.Stopped() ||
        harness.run().bonusZoneActive() != BonusZoneType::Undefined)
        return;
    for (const GameSuperObject* door : GameObjectsPool::Instance().FindWithTag(Tags::BonusDoor)) {
        const Vec2 place = door->node().position();
        // The height is the door's minus the hero's, so a door from 1 below to 3 above qualifies,
        // in world units rather than tiles.
        if (const float above = place.y - hero.position().y; above < -1 || above > 3)
            continue;
        // A door right of the column's centre is entered from its left: the hero is set one tile
        // to the left and swipes right. A door on the other side is the mirror image.
        const bool right = place.x > harness.run().camera().columnX();
        hero.node().setPosition(place + (right ? Direction::Left : Direction::Right) * TileSize);
        harness.Play(right ? "R" : "L");
        return;
    }
}

TEST_F(ShippedSectionsTest, ARandomSwiperStaysInTheMazeAndLeavesNothingBehind) {
    const auto play = [](GameplayType mode, BonusZoneType zone, int seed) {
        // Afresh, since the lists put the sections that were drawn last at their ends.
        StagesLoader::Instance().PreloadStages();
        RunHarness harness(mode, "", {.seed = seed, .bossIndex = seed});
        RandomStream player(seed);
        // Runs without a bonus zone count as entered from the start, so the check at the end binds
        // only those that were meant to find one.
        bool entered = zone == BonusZoneType::Undefined;
        for (int move = 0; move < 1000; ++move) {
            // Reviving keeps a run going for the full thousand moves, however often the hero dies.
            if (!harness.run().playerAlive())
                harness.Play("revive");
            if (zone != BonusZoneType::Undefined)
                TakeADoor(harness);
            entered |= harness.run().bonusZoneActive() == zone;
            // Range leaves out its upper bound, so this happens on one move in ten, with a shield
            // for 1 or 2 and a freeze for 0. Likewise the swipe below picks among six letters,
            // half of them up.
            if (player.Range(0, 10) == 0)
                harness.Play(player.Range(0, 3) ? "shield" : "freeze");
            harness.Play(std::string(1, "uuudlr"[player.Range(0, 6)]));
            harness.RunFrames(player.Range(0, 20));
            // Position is judged only at rest: the hero's centre must be clear of walls and less
            // than six tiles from the middle of the column.
            if (harness.run().playerAlive() && harness.hero().Stopped()) {
                const Vec2 hero = harness.hero().position();
                EXPECT_EQ(Physics::OverlapPoint(hero, Layers(PhysicsLayer::Walls)), nullptr) << move;
                EXPECT_LT(std::abs(hero.x - harness.run().camera().columnX()), 6 * TileSize) << move;
            }
        }
        EXPECT_TRUE(entered);
        return harness.Summary();
    };
    const std::pair<GameplayType, BonusZoneType> runs[] = {{GameplayType::Boss, BonusZoneType::Undefined},
                                                           {GameplayType::Arcade, BonusZoneType::Undefined},
                                                           {GameplayType::Arcade, BonusZoneType::Pipe},
                                                           {GameplayType::Arcade, BonusZoneType::Saws},
                                                           {GameplayType::Arcade, BonusZoneType::Snakes}};
    for (const auto& [mode, zone] : runs) {
        // These changes pile up from pair to pair, and bonusZones is set only when a zone is
        // wanted. A pair without a zone therefore has to stand before those with one, or it would
        // inherit their list.
        Tune([zone](GameplayConstants& tuning) {
            // Without a bonus zone, every other kind of special section soon; with one, its door first.
            const float soon = zone == BonusZoneType::Undefined ? 1 : 0;
            tuning.platformsCooldown = tuning.trampolinesCooldown = tuning.portalsCooldown = soon;
            tuning.snakeCooldown = tuning.powerupCooldown = soon;
            tuning.platformsCooldownVar = tuning.trampolinesCooldownVar = tuning.portalsCooldownVar =
                2 * soon;
            tuning.snakeCooldownVar = tuning.powerupCooldownVar = 2 * soon;
            tuning.monkeyCooldown = {2 * soon};
            tuning.zoneBonusCooldown = 0.01f;
            tuning.zoneBonusCooldownVar = 0;
            if (zone != BonusZoneType::Undefined)
                tuning.bonusZones = {{zone, true, 4}};
        });
        for (int seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(
                fmt::format("mode {} zone {} seed {}", static_cast<int>(mode), static_cast<int>(zone), seed));
            const std::string first = play(mode, zone, seed);
            EXPECT_THAT(GameObjectsPool::Instance().objectsOutsidePool(), testing::IsEmpty());
            // Where bombs lie depends on earlier runs, by design.
            if (mode == GameplayType::Arcade) {
                // The second play meets a pool already used by the first, so an equal summary also
                // shows that reused objects carry nothing over that alters the run.
                EXPECT_EQ(play(mode, zone, seed), first);
            }
        }
    }
}

} // namespace

} // namespace quillrun
