/*
 * Checks the moving and linked parts of a maze: platforms, rotors, portals, trampolines, levers,
 * timer walls and light balls. A table of text maps with scripted moves covers how they carry,
 * redirect, block or catch the hero. The separate tests then cover what a map alone cannot show:
 * objects removed in mid-run, objects handed out again by the pool, timing down to a frame, and
 * the path a light ball takes. The last one plays long seeded sequences of random moves in a maze
 * full of machinery and checks after every move that the hero is still in a valid place.
 */
#include "core/Constants/PhysicsLayer.h"
#include "core/Constants/Tags.h"
#include "core/GameObjects/GameSuperObject.h"
#include "core/GameObjects/Mechanisms/LightBallController.h"
#include "core/GameObjects/Mechanisms/PlatformController.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjects/Player/PlayerPrevStateController.h"
#include "core/GameObjectsPool/GameObjectsPool.h"
#include "core/StagesGenerator/StageText.h"
#include "engine/Core/Random.h"
#include "engine/Physics/Physics.h"
#include "engine/Render/SpriteRenderer.h"
#include "tests/core/GameObjects/TileCaseTest.h"
#include "tools/harness/RunHarness.h"

namespace quillrun {

namespace {

// Final cells count from the bottom left, starting at 0, and are left out where a run ends in
// defeat. Waiting shows the motion: on the second platform map the rider is at {1, 2} after U, at
// {5, 2} after 0.7 s and back at {1, 2} after 1.4 s. In RotorCarriesTheHero the hub is at {3, 3}
// and the rider goes from {4, 2} to {2, 2} at 1.7 s and {2, 4} at 3.7 s, which is two clockwise
// quarter turns.
const TileCase Mechanisms[] = {
    {"PlatformMovesAgainstItsCodeFirst",
     R"(
        #######
        #--}--#
        #S#####
        #######)",
     {
         {"0.7 U", "", Vec2i{1, 1}},
         {"U 0.7 R", "", Vec2i{1, 2}},
     }},
    {"PlatformCarriesTheHeroUntilEitherMeetsAWall",
     R"(
        #######
        #-###-#
        #{----#
        #-----#
        #S----#
        #######)",
     {
         {"U", "", Vec2i{1, 2}},
         {"U 0.7", "", Vec2i{5, 2}},
         {"U 1.4", "", Vec2i{1, 2}},
         {"U 0.7 D 1", "", Vec2i{5, 1}},
     }},
    {"PlatformStopsShortOfTheRidersWall",
     R"(
        #######
        #{----#
        #---#-#
        #S----#
        #######)",
     {
         {"U 0.7", "", Vec2i{3, 2}},
     }},
    {"PlatformCatchesADashingHero",
     R"(
        #########
        #-------#
        #{------#
        #{------#
        #{------#
        #{------#
        #{------#
        #--S----#
        #########)",
     {
         {"0.5 U 0.3", "", Vec2i{7, 3}},
     }},
    {"RevivedOnAPlatform",
     R"(
        #######
        #{----#
        #-----#
        #S----#
        #xxxxx#)",
     {
         {"U 0.7 D revive", "defeat spikes, revive", Vec2i{5, 2}},
     }},
    {"RevivedOnAPlatformThatHasTakenTheCheckpointIntoRock",
     R"(
        #########
        #{------#
        #---#####
        #S--#####
        #x#######)",
     {
         {"U D 0.7 revive", "defeat spikes, revive", Vec2i{3, 2}},
     }},
    {"ReviveWaitsForAPlatformToLeaveTheCheckpoint",
     R"(
        #x#####
        #S---{#
        #######)",
     {
         {"U 1.2 revive 0.1 R", "defeat spikes, revive", Vec2i{4, 1}},
     }},
    {"Portals",
     R"(
        #######
        #1---##
        #######
        #S--1x#
        #######)",
     {
         {"R", "touched portal", Vec2i{4, 3}},
         {"R L R", "touched portal", Vec2i{4, 3}},
     }},
    {"LonePortal",
     R"(
        ######
        #S-1-#
        ######)",
     {
         {"R", "", Vec2i{4, 1}},
     }},
    {"Trampolines",
     R"(
        #######
        #F--T##
        #-#-L-#
        #-#####
        #L--S##
        #######)",
     {
         {"L", "touched tramplin x4", Vec2i{5, 3}},
         {"L L", "touched tramplin x4", Vec2i{4, 1}},
     }},
    {"RotorCarriesTheHero",
     R"(
        #######
        #-----#
        #-----#
        #--@#-#
        #-----#
        #---S-#
        #######)",
     {
         {"U", "", Vec2i{4, 2}},
         {"U 1.7", "", Vec2i{2, 2}},
         {"U 3.7", "", Vec2i{2, 4}},
         {"U 1.7 R L", "", Vec2i{1, 2}},
         {"1.7 U", "", Vec2i{4, 5}},
     }},
    {"RotorHubCarriesTheHero",
     R"(
        #######
        #-----#
        #-----#
        #--@#-#
        #-----#
        #--S--#
        #######)",
     {
         {"U 1.7", "", Vec2i{2, 3}},
     }},
    {"RotorTurnsACannon",
     R"(
        #######
        #-----#
        #-----#
        #--@>-#
        #-----#
        #--S--#
        #######)",
     {
         {"1.9", "", Vec2i{3, 1}},
         {"2.1", "defeat bullet"},
     }},
    {"RotorTurnsATrampoline",
     R"(
        #######
        #----##
        #-----#
        #--&F-#
        #-----#
        #---S-#
        #######)",
     {
         {"U", "touched tramplin", Vec2i{5, 3}},
         {"R U 1.7 L", "touched tramplin", Vec2i{3, 5}},
     }},
    {"Lever",
     R"(
        #########
        #S-/-=--#
        #-#######
        #~#######
        #-#######
        #########)",
     {
         {"R", "", Vec2i{7, 4}},
         {"R L", "", Vec2i{1, 4}},
         {"R L D", "", Vec2i{1, 1}},
         {"R L R", "", Vec2i{7, 4}},
     }},
    {"LeverRaisesAWall",
     R"(
        ########
        #S-/-~-#
        ########)",
     {
         {"R", "", Vec2i{4, 1}},
     }},
    {"TimerWall",
     R"(
        #######
        #S-t--#
        #######)",
     {
         {"R L", "touched timerWall", Vec2i{4, 1}},
         {"R 2.1 L", "touched timerWall", Vec2i{1, 1}},
         {"R L 3 R L", "touched timerWall", Vec2i{1, 1}},
     }},
    {"LightBall",
     R"(
        ########
        ######-#
        #OS-o--#
        ########)",
     {
         {"2", "", Vec2i{2, 1}},
         {"R U 0.8", "", Vec2i{6, 2}},
         {"R U 1.4", "defeat lightBall"},
         {"R U shield 1.5", "shield on, shield off lightBall", Vec2i{6, 2}},
         {"R U 1.4 revive 0.5", "defeat lightBall, revive", Vec2i{6, 2}},
         {"R U 1.4 revive 1.4", "defeat lightBall, revive, defeat lightBall"},
     }},
    {"LightBallBurstsWhereTheHeroTookAPortal",
     R"(
        ########
        #1--####
        ########
        #OSo-1##
        ########)",
     {
         {"R 2", "touched portal, destroyed lightBall", Vec2i{3, 3}},
     }},
    {"LoneLightBallTrigger",
     R"(
        ######
        #S-o-#
        ######)",
     {
         {"R 1", "", Vec2i{4, 1}},
     }},
};

INSTANTIATE_TEST_SUITE_P(Mechanisms, TileCaseTest, testing::ValuesIn(Mechanisms),
                         testing::PrintToStringParamName());

using MechanismsTest = EngineTest;

TEST_F(MechanismsTest, ARemovedCarrierLeavesTheHeroAndTheCheckpointInTheRun) {
    // The element type has to be std::string, because the map is built with + between literals and
    // the carrier, and two plain character pointers cannot be added.
    for (const std::string carrier : {"@", "{"}) {
        SCOPED_TRACE(carrier);
        RunHarness harness(GameplayType::Story, "#######\n#-----#\n#S--" + carrier + "-#\n#-----#\n#######");
        harness.Play("R");
        ASSERT_TRUE(harness.hero().OnPlatform());
        // While riding, the hero's node is a child of the carrier's node, so the carrier is
        // reached through the parent. Removal has to hand the hero and the checkpoint back to the
        // run first, or they would leave along with the carrier.
        harness.hero().node().parent()->Get<GameSuperObject>()->RemoveWithEffect(false);
        EXPECT_EQ(harness.hero().node().parent(), &harness.run().node());
        EXPECT_EQ(harness.run().playerPrevState().node().parent(), &harness.run().node());
        // Shows that the hero still responds after the handover, by sliding back to its starting
        // column.
        harness.Play("L");
        EXPECT_EQ(harness.heroCell().x, 1);
    }
}

TEST_F(MechanismsTest, APlatformTurnsItsBeltAWholeFrameAfterItsReset) {
    // A frame of 1/600 s, about 0.0017 s, is fine enough for the 0.002 s tolerance used below. The
    // platform goes into a one-tile pocket cut off from the hero.
    RunHarness harness(GameplayType::Story, "#####\n#S#-#\n#####", {.frameSeconds = 1.0f / 600});
    const Vec2 pocket{3 * TileSize, TileSize};
    // Measures the time from spawning the platform to the first change of its belt sprite, then
    // removes it so that the next call gets it back from the pool. The wait is capped at 1 s, so a
    // belt that never turns yields about 1 and fails the comparison instead of hanging.
    const auto firstTurn = [&] {
        PlatformController& platform = PlatformPrefab.Spawn(harness.run().node(), pocket);
        const SpriteRenderer& belt = *platform.node().GetInChildren<SpriteRenderer>();
        const Sprite first = belt.sprite();
        const float placed = harness.time();
        while (belt.sprite() == first && harness.time() < placed + 1)
            harness.RunFrames();
        const float took = harness.time() - placed;
        // Leaves the belt's timer part way through a frame.
        harness.RunSeconds(0.02f);
        platform.RemoveWithEffect(false);
        return took;
    };
    EXPECT_NEAR(firstTurn(), 0.05f, 0.002f);
    // The first call left the timer 0.02 s into a frame. If that carried over, this turn would
    // come after about 0.03 s instead of 0.05 s.
    EXPECT_NEAR(firstTurn(), 0.05f, 0.002f) << "the same platform from the pool";
}

TEST_F(MechanismsTest, APortalWhosePartnerIsGoneLetsTheHeroPass) {
    RunHarness harness(GameplayType::Story, "######\n#1---#\n######\n#S-1-#\n######");
    GameObjectsPool::Instance().FindWithTag("portal").back()->RemoveWithEffect(false);
    // With both portals standing, this swipe would end in the upper corridor, as in the Portals
    // case. Here the hero has to run on to the end of its own corridor.
    harness.Play("R");
    EXPECT_EQ(harness.heroCell(), (Vec2i{4, 1}));
}

TEST_F(MechanismsTest, ATriggerWhoseBallHasGoneWakesNoOtherBall) {
    RunHarness harness(GameplayType::Story, "########\n######-#\n#OS-o--#\n########");
    GameObjectsPool::Instance().FindWithTag(Tags::LightBall).back()->RemoveWithEffect(false);
    // The pool hands out the same object again, as the ball of somewhere else.
    const Vec2 elsewhere{TileSize, 2 * TileSize};
    // The trigger was linked to the object that now serves as this ball, so a bare pointer check
    // would still find it. The trigger has to notice that the object was removed in between.
    const LightBallController& other = LightBallPrefab.Spawn(harness.run().node(), elsewhere);
    // In the LightBall case the same swipes end in defeat after 1.4 s, so 3 s is ample for a
    // wrongly woken ball to show itself. The unchanged position also rules out one that woke but
    // missed.
    harness.Play("R U 3");
    EXPECT_EQ(harness.Count("defeat lightBall"), 0);
    EXPECT_EQ(other.node().localPosition(), elsewhere);
}

TEST_F(MechanismsTest, ALightBallLeavesOutALoopThatStillLiesAhead) {
    // Returns the moment the ball catches the hero, or about 10 s if it never does.
    const auto secondsToCatch = [](std::string_view moves) {
        RunHarness harness(GameplayType::Story, R"(
            ################
            ###########----#
            ###########-##-#
            #O-------So----#
            ################)");
        harness.Play(moves);
        while (harness.run().playerAlive() && harness.time() < 10)
            harness.RunFrames();
        return harness.time();
    };
    const float direct = secondsToCatch("R U");
    // Excludes the 10 s cap; without this, two runs in which nothing was caught would count as
    // equal.
    EXPECT_LT(direct, 3);
    // The longer route goes round the ring, from {14, 3} by way of {11, 3}, {11, 1} and {14, 1}
    // back to {14, 3}. The detour is 10 tiles long, yet the catch must come at the same moment, so
    // the ball cannot be retracing the loop.
    EXPECT_NEAR(secondsToCatch("R U L D R U"), direct, 0.02f);
}

TEST_F(MechanismsTest, NoSwipesLeaveTheHeroInASolidTileOrOutsideTheMaze) {
    constexpr std::string_view Machinery = R"(
        ######v########
        #F-------1----#
        #-------------#
        #--------#@>--#
        #-------------#
        #-------------#
        #-{{-----#-####
        m-{------#--V-#
        #-------x#--V-#
        ##-/#-t-=--l--#
        #------~-#---##
        #1-f-t--i-----#
        #O--S-o--M--#J#
        ######x###m####)";
    // Twelve swipes to one shield, so swipes dominate and about one draw in thirteen is a shield.
    constexpr std::array Moves{"u", "d", "l", "r", "u", "d", "l", "r", "u", "d", "l", "r", "shield"};
    const StageInfo stage = StageText::ParseGrid(Machinery);
    // Spans the first to the last cell of the parsed map, so the bounds follow when the map is
    // edited.
    const Rect maze = Rect::FromCorners({0, 0}, Vec2i{stage.width - 1, stage.height - 1}.ToVec2());
    // The large seeds bounce a shielded hero towards a platform, and have one catch the hero next to a wall.
    for (const int seed : {1, 2, 3, 4, 5, 6, 7, 8, 119, 524, 891}) {
        // One seed feeds both the run and the dice, so the seed and move number in the trace are
        // enough to replay a failure.
        RunHarness harness(GameplayType::Story, stage, {.seed = seed});
        RandomStream dice(seed);
        for (int move = 0; move < 150; ++move) {
            SCOPED_TRACE(fmt::format("seed {}, move {}", seed, move));
            // A defeated hero is revived in place of a random move, which keeps all 150 moves
            // useful.
            harness.Play(harness.run().playerAlive() ? Moves[dice.Range(0, static_cast<int>(Moves.size()))]
                                                     : "revive");
            // A gap of 1 to 20 frames makes the next move land at varying points of a dash or of a
            // machine's motion.
            harness.RunFrames(dice.Range(1, 20));

            const PlayerController& hero = harness.hero();
            const Node* solid =
                Physics::OverlapPoint(hero.position(), Layers(PhysicsLayer::Walls, PhysicsLayer::Platforms));
            ASSERT_TRUE(maze.Contains(harness.heroCell().ToVec2()));
            // Only a living hero at rest counts, since one in motion or defeated may overlap a
            // solid for a while. The name is read only when the assertion fails, and then solid
            // cannot be null.
            ASSERT_FALSE(solid && hero.Stopped() && harness.run().playerAlive()) << solid->name();
        }
    }
}

} // namespace

} // namespace quillrun
