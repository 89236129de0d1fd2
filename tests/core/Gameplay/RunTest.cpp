/*
 * Plays short runs drawn as text grids and checks what they report, where the hero ends and what
 * is left afterwards. The harness builds a run on a grid, and a string of moves drives it; the
 * tests then read the event summary, the hero's cell or the run's own state. Constants that a test
 * changes are replaced before its run is built. The last test plays seeded random swipes to check
 * rules that must hold in any position.
 */
#include "core/Constants/GameplayConstants.h"
#include "core/Constants/PhysicsLayer.h"
#include "core/GameObjects/GameSuperObject.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjectsPool/GameObjectsPool.h"
#include "core/Gameplay/LavaController.h"
#include "core/Gameplay/RunMaterials.h"
#include "core/StagesGenerator/Construction/StageConstructor.h"
#include "core/StagesGenerator/StageText.h"
#include "engine/Core/Random.h"
#include "engine/Physics/Physics.h"
#include "engine/Time/Tween.h"
#include "tests/support/EngineTest.h"
#include "tools/harness/RunHarness.h"

namespace quillrun {

namespace {

using enum GameplayType;
using testing::EndsWith;

/// Rows may be separated by `|`.
std::string Grid(std::string rows) {
    std::ranges::replace(rows, '|', '\n');
    return rows;
}

/// A shaft of this many open rows, with the hero at the bottom, below a lid.
std::string Shaft(std::string_view header, int rows, char lid = '#') {
    // The lid closes the top, and the hero's own row counts as one of the open ones: 3 rows give
    // the lid, #-# twice, #S# and the floor. A lid of x puts spikes there.
    std::string grid = fmt::format("{}\n#{}#\n", header, lid);
    for (int row = 1; row < rows; ++row)
        grid += "#-#\n";
    return grid + "#S#\n###";
}

class RunTest : public EngineTest {
protected:
    // With 1 each full stop in a grid becomes a coin, with 0 a plain dot; call it before the run
    // is built.
    static void SetCoinChance(float chance) {
        GameplayConstants constants = GameplayConstants::Instance();
        constants.coinChance = chance;
        GameplayConstants::Override(constants);
    }
};

TEST_F(RunTest, GridsAndMovesGiveTheirReports) {
    struct Case {
        const char* name;
        GameplayType mode;
        const char* grid;
        // Words are played in order: a number waits that many seconds, a capital swipes and lets
        // the dash end, and a small letter swipes and goes straight on, so that the next word can
        // fall within the dash.
        const char* moves;
        // Cells count from 0 at the left and from the bottom row up, so the upper of two open rows
        // is y = 2.
        Vec2i end;
        const char* reports;
    };
    // In the checkpoint case the hero goes up from 3, 1 to 3, 2, dashes right into the spikes and
    // is sent back to 3, 2, where that dash began, not to the start. In the mirrored case, 6
    // columns wide, column x becomes 5 - x: the hero moves to 4 and the exit to 1, so the dash
    // goes left.
    const Case cases[] = {
        {"dots before the exit",
         Story,
         "#######|#S,,*E#|#######",
         "R",
         {5, 1},
         "activate, start, collected dot x2, collected star, completed"},
        {"the gates close once", Story, "####|#S-#|####", "2 R", {2, 1}, "start, activate"},
        {"no dash into the floor", Story, "####|#S-#|####", "D", {1, 1}, "start"},
        {"a coin is a dot too",
         Story,
         "#####|#S.-#|#####",
         "R",
         {3, 1},
         "activate, start, collected coin, collected dot"},
        {"CoinAddict doubles",
         Story,
         "#####|#S.-#|#####",
         "addict R",
         {3, 1},
         "addict on, activate, start, collected 2 coin, collected dot"},
        {"event pickups",
         Story,
         "tile h Scull|tile j Dice|#####|#Shj#|#####",
         "R",
         {3, 1},
         "activate, start, collected scull, collected dot, collected dice, collected dot"},
        {"flags and picks",
         Story,
         "tile h Flag|tile j Pick|#####|#Shj#|#####",
         "R",
         {3, 1},
         "activate, start, collected flag, collected dot, collected pick, collected dot"},
        {"a Freeze to pick up",
         Story,
         "tile h PowerupFreeze|#####|#Sh-#|#####",
         "R",
         {3, 1},
         "activate, start, freeze on collected"},
        {"a powerup runs out",
         Story,
         "tile h PowerupMagnet|#####|#Sh-#|#####",
         "R 30",
         {3, 1},
         "activate, start, magnet on collected, magnet off undefined"},
        {"the magnet pulls dots, not stars",
         Story,
         "#####|#S-,#|##-*#|#####",
         "magnet 0.2 L 0.5",
         {1, 2},
         "magnet on, activate, start, collected dot"},
        {"ice does not stop",
         Story,
         "######|#Sii-#|######",
         "R",
         {4, 1},
         "activate, start, destroyed ice x2"},
        {"a brick closes behind",
         Story,
         "######|#Sc--#|######",
         "R L",
         {3, 1},
         "activate, start, destroyed ice"},
        {"a late swipe waits for the landing",
         Story,
         "######|####-#|#S---#|######",
         "r 0.017 u 0.5",
         {4, 2},
         "activate, start"},
        {"an early swipe is lost",
         Story,
         "##############|############-#|#S-----------#|##############",
         "r u 0.5",
         {12, 1},
         "activate, start"},
        {"a pause holds", Story, "#####|#S,-#|#####", "r pause 1 L", {1, 1}, "activate, start"},
        {"spikes kill; a revive",
         Story,
         "#####|#S--x|#####",
         "R revive",
         {1, 1},
         "activate, start, defeat spikes, revive"},
        {"powerups end before the defeat",
         Story,
         "####|#S-x|####",
         "booster freeze R revive",
         {1, 1},
         "booster on, freeze on, activate, start, booster off undefined, freeze off undefined, defeat "
         "spikes, revive"},
        {"the shield bounces to the checkpoint",
         Story,
         "########|#------x|###S####|########",
         "U shield R",
         {3, 2},
         "activate, start, shield on, shield off spikes"},
        {"the shield beside spikes",
         Story,
         "####|#Sx#|####",
         "shield R",
         {1, 1},
         "shield on, activate, start, shield off spikes"},
        {"lava waits for the first move",
         Story,
         "lava 100|####|#S-#|####",
         "3 R 2",
         {2, 1},
         "start, activate, defeat lava"},
        {"lava runs are mirrored, without dots or stars",
         Lava,
         "######|#S,*E#|######",
         "L",
         {1, 1},
         "activate, start, collected coin, collected dot, completed"},
        {"the last colour tile wins",
         Color,
         "#####|##::#|#:::#|#####",
         "R U L",
         {2, 2},
         "activate, start, collected color_tile x5, completed"},
        {"gems pack, then win",
         Gems,
         "######|#GG--#|####-#|#S---#|######",
         "R D L R D L",
         {1, 1},
         "activate, start, collected gem x2, completed"},
        {"a blocked gem does not start", Gems, "#####|#GGS#|#####", "L", {3, 1}, "start"},
        {"a bad gem kills", Gems, "######|#GB-S#|######", "R", {4, 1}, "activate, start, defeat gem"},
    };
    SetCoinChance(1);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        RunHarness harness(test.mode, Grid(test.grid));
        harness.Play(test.moves);
        EXPECT_EQ(harness.Summary(), test.reports);
        EXPECT_EQ(harness.heroCell().x, test.end.x);
        EXPECT_EQ(harness.heroCell().y, test.end.y);
    }
}

TEST_F(RunTest, ADashShowsInTheNextFrameMovesEvenlyAndStopsExactly) {
    RunHarness harness(Story, Grid("############|#S---------#|############"));
    harness.Play("1 r");
    // The swipe itself runs no frame, so the first frame must already show 0.1 and the tenth 1.0,
    // in equal steps.
    for (int frame = 1; frame <= 10; ++frame) {
        harness.RunFrames();
        EXPECT_NEAR(harness.hero().position().x, 0.1f * static_cast<float>(frame), 1e-5f);
    }
    harness.Settle();
    // The hero starts at x = 0 in the first of ten open columns, so it must stop nine tiles on,
    // with no overshoot from the last step.
    EXPECT_FLOAT_EQ(harness.hero().position().x, 9 * TileSize);
    EXPECT_EQ(harness.hero().node().rotation(), 90);
}

TEST_F(RunTest, ARunningHeroOnlyChangesLanesAndClimbsFromItsFirstLanding) {
    std::string grid = "#####\n";
    for (int row = 0; row < 12; ++row)
        grid += "#---#\n";
    RunHarness harness(Story, grid + "#-S-#\n#####");
    harness.hero().setRunning(true);
    const Vec2 start = harness.hero().position();
    // Up and down are ignored while running, and the climb does not begin before the first
    // landing.
    harness.Play("U D 0.5");
    EXPECT_EQ(harness.hero().position(), start);

    harness.Play("R");
    EXPECT_EQ(harness.hero().state(), PlayerState::Run);
    const float landed = harness.hero().position().y;
    EXPECT_NEAR(landed, start.y, 2.0f / 60 + 1e-5f) << "it lands in its own row, and has climbed for a frame";
    harness.Play("0.5");
    // The climb makes 2 units a second: 2 / 60 in the one frame above, 1 in half a second.
    EXPECT_NEAR(harness.hero().position().y - landed, 1, 1e-4f);
    harness.Play("L");
    EXPECT_EQ(harness.heroCell().x, 1);
}

TEST_F(RunTest, TheCameraFollowsTheHeroOrKeepsToTheStagesCentre) {
    struct Case {
        GameplayType mode;
        const char* grid;
        bool follows;
    };
    // The Lava grid has its hero at the right because such runs are mirrored; both followed heroes
    // then dash right across the whole row.
    const Case cases[] = {{Story, "#########|#S------#|#########", true},
                          {Lava, "#########|#------S#|#########", true},
                          {Color, "#########|#:::::::#|#########", false},
                          {Gems, "#########|#S-----G#|#########", false},
                          {Snake, "#########|#-------#|#-------#|#########", false}};
    for (const auto& [mode, grid, follows] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        RunHarness harness(mode, Grid(grid));
        harness.Play("0.5 r 2");
        const Vec2 aim = follows ? harness.hero().position() : harness.run().constructor().stageCenter();
        EXPECT_NEAR(Distance(harness.run().camera().position(), aim), 0, 1e-3f);
        // A hero near the centre would pass with either kind of camera, so it must have ended more
        // than three tiles away.
        if (follows) {
            EXPECT_GT(std::abs(aim.x - harness.run().constructor().stageCenter().x), 3 * TileSize);
        }
    }
}

TEST_F(RunTest, ALayerIsLaidOverTheMazeIfItExists) {
    // Layer 1 has a wall in column 3, which stops the hero at 2. Index 0 lays nothing and index 2
    // names a layer that the grid lacks, so both leave the bare maze and end at 3.
    for (const auto& [layer, column] : {std::pair(0, 3), std::pair(1, 2), std::pair(2, 3)}) {
        RunHarness harness(Story, Grid("#####|#S--#|#####|layer 1|-----|---#-|-----"), {.layerIndex = layer});
        harness.Play("R");
        EXPECT_EQ(harness.heroCell().x, column) << layer;
    }
}

TEST_F(RunTest, LavaKeepsUpEvenUnderFreeze) {
    RunHarness harness(Story, Shaft("lava 20", 40));
    harness.Play("freeze U 1");
    // The hero rests under the lid by now, and the lava has come up to 2.04 below it in spite of
    // Freeze.
    EXPECT_NEAR(harness.run().lava().level(), harness.hero().position().y - 2.04f, 1e-4f);
    harness.run().DeactivatePowerup(PowerupType::Freeze, "");
    // Without Freeze the lava also rises by itself, and gains 2.04 - 1.84 = 0.2 on the resting
    // hero in a second.
    harness.Play("1");
    EXPECT_NEAR(harness.run().lava().level(), harness.hero().position().y - 1.84f, 1e-3f);
}

TEST_F(RunTest, AReviveSinksTheLavaBelowTheCheckpoint) {
    RunHarness harness(Story, Shaft("lava 20", 30, 'x'));
    // The lava has followed the hero up the shaft, and the revive puts the hero back at the
    // bottom. Lava left at its height would add another defeat to the summary.
    harness.Play("U revive 1");
    EXPECT_THAT(harness.Summary(), EndsWith("defeat spikes, revive"));
}

TEST_F(RunTest, AReviveEndsAPauseAndAllThatItHeld) {
    RunHarness harness(Story, Grid("#####|#S--x|#####"));
    Component& host = Node::Create().Add<Component>();
    bool ended = false;
    // The timer belongs to a node outside the run, so it shows whether the pause is lifted for
    // everything and not for the run alone.
    Tweens::Timer(host, 0.5f).OnComplete([&] { ended = true; });
    harness.Play("R pause");
    harness.Play("revive 0.5");
    EXPECT_FALSE(harness.run().gamePaused());
    EXPECT_TRUE(ended);
}

TEST_F(RunTest, LavaTurnsAShieldedDashBackWhereItIs) {
    RunHarness harness(Story, Grid("lava 1|##################|#S---------------#|##################"));
    // The wait ends in mid-dash. The hit must not move the hero within the same call; it only
    // turns the dash, which then ends at the cell it came from.
    harness.Play("shield r 0.2");
    const Vec2 before = harness.hero().position();
    harness.hero().DamageByObject(harness.run().lava().node(), PositionAlign::Lava);
    EXPECT_EQ(harness.hero().position(), before);
    harness.Settle();
    EXPECT_EQ(harness.heroCell(), (Vec2i{1, 1}));
}

TEST_F(RunTest, ADeathIsReportedBeforeTheHeroFalls) {
    RunHarness harness(Story, Grid("####|#S-x|####"));
    harness.Play("booster R");
    const std::vector<AudioClip>& played = harness.played();
    const auto death = std::ranges::find(played, "run/death", &AudioClip::name);
    // Without a death sound the search below would cover the whole list and could pass for the
    // wrong reason.
    ASSERT_NE(death, played.end());
    EXPECT_TRUE(std::any_of(played.begin(), death, [](const AudioClip& clip) {
        return clip.name() == "run/powerup_end";
    })) << "the run has ended the booster, as it does on taking the defeat, before the hero's own sound";
}

TEST_F(RunTest, NoDefeatFollowsAWin) {
    RunHarness harness(Story, Grid("######|#S---x|######"));
    harness.Play("r");
    // The stage is won while the hero is still dashing towards the spikes, so reaching them must
    // report nothing.
    harness.run().CompleteStage();
    harness.Play("1 R");
    EXPECT_EQ(harness.Summary(), "activate, start, completed");
}

TEST_F(RunTest, AColourTileTouchedTwiceInAFrameCountsOnce) {
    RunHarness harness(Color, Grid("#####|#:###|#:###|#::##|#####"), {.frameSeconds = 1.0f / 30});
    // No frame runs between the swipes of a pair. The hero only goes to and fro on the two tiles
    // of the bottom row; the two tiles above stay untouched, so the run is not won.
    harness.Play("r l 0.2 r l 0.2");
    EXPECT_EQ(harness.Count("collected color_tile"), 2);
}

TEST_F(RunTest, BeatsKeepTheirTimesAndFreezeStopsAllButTheRotors) {
    RunHarness harness(Story, Grid("###|#S#|###"));
    std::string heard;
    GameplayController::DoCannonsShot.Subscribe(harness.run(), [&] { heard += 'c'; });
    GameplayController::DoFishesShot.Subscribe(harness.run(), [&] { heard += 'f'; });
    GameplayController::DoRotorRotation.Subscribe(harness.run(), [&] { heard += 'r'; });
    // Freeze lasts 5 seconds and so covers the last 3, which end in rotor beats alone; the cannon
    // and fish beats come from before it.
    harness.Play("3.1 freeze 3");
    EXPECT_EQ(heard, "crcfcrr");
}

TEST_F(RunTest, HoweverARunEndsItLeavesNothingBehind) {
    for (const bool byHost : {true, false}) {
        RunHarness harness(Story, Grid("######|#S,,,#|######"));
        Component& host = Node::Create().Add<Component>();
        bool hostsTweenEnded = false;
        Tweens::Timer(host, 0.5f).OnComplete([&] { hostsTweenEnded = true; });
        // The run is ended at its busiest: paused, in mid-dash, with Freeze and Shield on, so that
        // each has something to undo.
        harness.Play("freeze shield r 0.03 pause");
        if (byHost)
            harness.run().Destroy();
        else
            harness.run().node().DestroyNow();
        EXPECT_EQ(GameplayController::Instance(), nullptr);
        EXPECT_THAT(GameObjectsPool::Instance().objectsOutsidePool(), testing::IsEmpty());
        EXPECT_EQ(RunMaterials::current().enemies.GetColor(Material::Tint),
                  GameplayConstants::Instance().greenColor);
        RunSeconds(0.5f);
        EXPECT_TRUE(hostsTweenEnded) << "the pause has ended with the run";
        EXPECT_EQ(Tweens::count(), 0);
        // The name is qualified because the enumerator GameplayType::Color, brought in above,
        // would be found first.
        EXPECT_EQ(Camera::main()->backgroundColor(), quillrun::Color::Black());
    }
}

TEST_F(RunTest, MaskFeaturesAreCappedButForCoins) {
    const GameplayConstants& base = GameplayConstants::Instance();
    const MaskFeature features[] = {
        {MaskFeatureType::MoreCoins, 150}, {MaskFeatureType::MoreAddicts, 150}, {MaskFeatureType::NoSnakes}};
    // The cap is 99: 150 for addicts counts as 99, giving 199 / 100 of the chance and leaving 1 /
    // 100 of the cooldown, which an uncapped 150 would make negative. Coins keep their 150, giving
    // 2.5 times the chance.
    const RunTuning tuning = RunTuning::For(features);
    EXPECT_FLOAT_EQ(tuning.coinChance, base.coinChance * 2.5f);
    EXPECT_EQ(tuning.powerupAddictChance, base.powerupAddictChance * 199 / 100);
    EXPECT_NEAR(tuning.powerupCooldown, base.powerupCooldown / 100, 1e-4f);
    EXPECT_TRUE(tuning.disableSnakes);
}

TEST_F(RunTest, EachLetterIsPlacedOnceAndLettersKeepTheirDistance) {
    SetCoinChance(0);
    RunOptions options;
    options.parameters.letters = u"QQ";
    // With a chance of 1 only the distance holds letters back: they come with the third and sixth
    // of nine dots, and none follows, as both are used up. A letter takes no dot away, so 2 + 3 +
    // 4 = 9 are collected.
    options.parameters.letterChance = 1;
    RunHarness harness(Story, Grid("############|#S.........#|############"), options);
    harness.Play("R");
    EXPECT_THAT(harness.Summary(),
                EndsWith("collected dot x2, letter Q, collected dot x3, letter Q, collected dot x4"));
    EXPECT_EQ(harness.run().dotsCount(), 9);
}

/// Swipes at random, with shields and revives, and answers all that happened.
std::string SwipeAtRandom(GameplayType mode, std::string_view grid, int seed) {
    const StageInfo stage = StageText::ParseGrid(grid);
    RunHarness harness(mode, stage, {.seed = seed});
    RandomStream player(seed);
    for (int move = 0; move < 400 && !harness.completed(); ++move) {
        if (!harness.run().playerAlive())
            harness.Play("revive");
        if (player.Range(0, 8) == 0)
            harness.Play("shield");
        // Small letters do not wait for the landing, so with few frames between them swipes also
        // come in mid-dash.
        harness.Play(std::string(1, "udlr"[player.Range(0, 4)]));
        harness.RunFrames(player.Range(0, 12));

        const Vec2i cell = harness.heroCell();
        EXPECT_TRUE(cell.x >= 0 && cell.y >= 0 && cell.x < stage.width && cell.y < stage.height) << move;
        if (harness.run().playerAlive() && harness.hero().Stopped()) {
            EXPECT_EQ(Physics::OverlapPoint(harness.hero().position(), Layers(PhysicsLayer::Walls)), nullptr)
                << move;
        }
    }
    return harness.Summary();
}

TEST_F(RunTest, ARandomSwiperStaysInTheMazeAndAUsedPoolPlaysAlike) {
    const std::string maze =
        Grid("lava 60|###x#####|#..i...x#|#.#.##..#|x...#..##|#.#...#.x|#.*.x...#|#S..#.i.#|#########");
    const std::pair<GameplayType, std::string> runs[] = {
        {Story, maze},
        {Lava, maze},
        {Color, Grid("###x###|#:::::#|#:#:::x|#:::#:#|#:::::#|#######")},
        {Gems, Grid("#######|#G--#B#|#--S--#|#-#--G#|#######")}};
    for (const auto& [mode, grid] : runs) {
        for (int seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(fmt::format("mode {} seed {}", static_cast<int>(mode), seed));
            const std::string first = SwipeAtRandom(mode, grid, seed);
            EXPECT_THAT(GameObjectsPool::Instance().objectsOutsidePool(), testing::IsEmpty());
            // The second play can reuse objects that the first gave back to the pool; state left
            // over in one of them could change the events, though the seed is the same.
            EXPECT_EQ(SwipeAtRandom(mode, grid, seed), first);
        }
    }
}

} // namespace

} // namespace quillrun
