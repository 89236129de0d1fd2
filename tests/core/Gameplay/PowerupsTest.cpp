/*
 * Checks how long powerups last, what the bar shows, which runs the score booster pays in and when
 * a bomb counts without a boss. Tests build a run, apply powerups by name through the harness and
 * compare the results, mostly as a summary of reported events. Events from the start of a run are
 * dropped first where only later reports matter.
 */
#include "core/Constants/Tags.h"
#include "core/GameObjects/Bosses/BombController.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/Gameplay/GameplayController.h"
#include "tests/core/Gameplay/EndlessTest.h"

namespace quillrun {

namespace {

using enum GameplayType;

using PowerupsTest = EndlessTest;

TEST_F(PowerupsTest, EachPowerupRunsForItsTimeAndAgainWhenTakenAgain) {
    struct Case {
        const char* moves;
        const char* reports;
    };
    // At level 0 Shield lasts 20 s and Freeze 5 s.
    const Case cases[] = {
        {"shield 19.9", "shield on"},
        {"shield 20.1", "shield on, shield off undefined"},
        {"shield 15 shield 15", "shield on x2"},
        {"shield 15 shield 20.1", "shield on x2, shield off undefined"},
        {"freeze 4.9", "freeze on"},
        {"freeze 5.1", "freeze on, freeze off undefined"},
        {"addict magnet booster freeze 5.1",
         "addict on, magnet on, booster on, freeze on, freeze off undefined"},
    };
    // Taking a powerup again restarts its time: a second Shield at 15 s lasts to 35 s, so it is
    // still on at 30 s, and one end is reported for both.
    for (const auto& [moves, reports] : cases) {
        SCOPED_TRACE(moves);
        RunHarness harness(Story, "####\n#S-#\n####");
        // After the gates have closed.
        harness.Play("2");
        harness.ForgetEvents();
        harness.Play(moves);
        EXPECT_EQ(harness.Summary(), reports);
    }
}

TEST_F(PowerupsTest, TheBarShowsTheShareOfTimeLeft) {
    RunHarness harness(Story, "####\n#S-#\n####");
    // At level 0 Magnet lasts 8 s.
    harness.Play("magnet 2");
    // After 2 of 8 seconds, 6 / 8 = 0.75 is left.
    EXPECT_NEAR(harness.run().PowerupValue(PowerupType::Magnet), 0.75f, 0.01f);
    EXPECT_EQ(harness.run().PowerupValue(PowerupType::Freeze), 0);
}

TEST_F(PowerupsTest, TheScoreBoosterAddsToDotsOfArcadeRunsAlone) {
    for (const auto& [mode, boosted, reports] : {std::tuple{Arcade, false, "score 1+0, collected dot"},
                                                 {Arcade, true, "booster on, score 1+5, collected dot"},
                                                 {Story, true, "booster on, collected dot"}}) {
        RunHarness harness(mode, mode == Story ? "####\n#S-#\n####" : "");
        harness.ForgetEvents();
        if (boosted)
            harness.Play("booster");
        harness.run().ProcessObjectCollection(Tags::Dot);
        EXPECT_EQ(harness.Summary(), reports);
        // The booster is worth 5 in Story too; there it just earns no score.
        EXPECT_EQ(harness.run().scoreBooster(), boosted ? 5 : 0);
    }
}

TEST_F(PowerupsTest, ABombWithoutABossCountsAtOnce) {
    RunHarness harness(Story, "#####\n#S--#\n#####");
    BombPrefab.Spawn(harness.run().node(), harness.hero().position() + Direction::Right * TileSize);
    // The bomb lies one tile along the dash. In a boss run it would count only on reaching the
    // boss.
    harness.Play("R");
    EXPECT_EQ(harness.Summary(), "activate, start, collected bomb");
}

} // namespace

} // namespace quillrun
