/*
 * Checks the life of pooled objects: how they are handed out, taken back, and let go when a run
 * ends. The tests spawn dots and effects under the node of a shared story run, then remove them,
 * play time or destroy the run, and look at the free counts and the `removed` flags. The pool is a
 * single instance, so the tests read the stock after `Initialize` rather than assume its size.
 */
#include "core/GameObjectsPool/GameObjectsPool.h"

#include "core/GameObjects/Pickups/DotController.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "engine/Render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"
#include "tools/harness/RunHarness.h"

namespace quillrun {

namespace {

class GameObjectsPoolTest : public EngineTest {
protected:
    GameObjectsPool& pool = GameObjectsPool::Instance();
    RunHarness harness{GameplayType::Story, "###\n#S#\n###"};
    // This refers into `harness`, so it has to be declared after it.
    Node& stage = harness.run().node();
};

TEST_F(GameObjectsPoolTest, HandsOutTheLastReturnedAndGrowsWhenDry) {
    pool.Initialize();
    const int stock = pool.FreeCount(DotPrefab);
    std::vector<DotController*> dots;
    // The bound is inclusive, which spawns one dot more than the stock holds.
    for (int i = 0; i <= stock; ++i)
        dots.push_back(&DotPrefab.Spawn(stage, {1, 1}));
    for (DotController* dot : dots) {
        dot->RemoveWithEffect(false);
        // A second removal must not put the dot back again, or the count below would exceed `stock
        // + 1` and one dot could be handed out twice.
        dot->RemoveWithEffect(false);
    }
    EXPECT_EQ(pool.FreeCount(DotPrefab), stock + 1);
    EXPECT_EQ(&DotPrefab.Spawn(stage), dots.back());
}

TEST_F(GameObjectsPoolTest, ARunsEndLetsGoOfWhatItBuiltBeyondTheStock) {
    pool.Initialize();
    const int stock = pool.FreeCount(DotPrefab);
    std::vector<Ref<DotController>> dots;
    for (int i = 0; i < stock + 5; ++i)
        dots.emplace_back(DotPrefab.Spawn(stage, {1, 1}));
    Effects::GemGlow.Spawn(stage);
    harness.run().Destroy();
    EXPECT_EQ(pool.FreeCount(DotPrefab), stock);
    EXPECT_EQ(pool.FreeCount(Effects::GemGlow), 1) << "a kind without a stock keeps what it made";
    // The references are looked at after one more frame; those to the five dots beyond the stock
    // are then empty.
    RunFrames();
    EXPECT_EQ(std::ranges::count_if(dots, [](const Ref<DotController>& dot) { return !dot; }), 5);
}

TEST_F(GameObjectsPoolTest, TweensAndChildrenEndWithTheObject) {
    DotController& dot = DotPrefab.Spawn(stage, {1, 1});
    const SpriteEffect& glow = Effects::GemGlow.Spawn(dot.node());
    const Tween growth = harness.run().Animate(dot.node()).Scale(2, 1);
    // A returned object is handed out again, so a tween or child that outlived this would show up
    // on its next use.
    dot.RemoveWithEffect(false);
    EXPECT_TRUE(glow.removed());
    EXPECT_FALSE(growth.active());
}

TEST_F(GameObjectsPoolTest, StraysAreTakenBackUnlessTheRunIsPaused) {
    // The two distances, 39 and 41, lie on either side of the limit, and on different axes.
    const DotController& near = DotPrefab.Spawn(stage, {0, -39});
    const DotController& far = DotPrefab.Spawn(stage, {41, 0});
    harness.Play("pause 2");
    EXPECT_FALSE(far.removed());
    harness.Play("resume 2");
    EXPECT_TRUE(far.removed());
    EXPECT_FALSE(near.removed());
}

TEST_F(GameObjectsPoolTest, AnObjectAheadByLessThanATileHasCollided) {
    // The using declaration lets the test call this member through the probe.
    struct Probe final : GameSuperObject {
        using GameSuperObject::CollidedWithTransformAndDirection;
    };
    const Probe& probe = Node::Create().Add<Probe>();
    Node& other = Node::Create();
    // `reduce` shortens the reach: 0.05 ahead still collides with a reduce of 0.06, but 0.06 ahead
    // no longer does.
    const std::tuple<float, float, bool> cases[] = {
        {0.11f, 0, true}, {0.13f, 0, false}, {0.05f, 0.06f, true}, {0.06f, 0.06f, false}};
    for (const auto& [ahead, reduce, collided] : cases) {
        other.setPosition({ahead, 0});
        EXPECT_EQ(probe.CollidedWithTransformAndDirection(other, Direction::Right, reduce), collided)
            << ahead << " " << reduce;
    }
}

TEST_F(GameObjectsPoolTest, AnEffectEndsWithItsFramesOrItsTime) {
    const auto timedPrefab =
        SpriteEffect::Define("timed", {.picture = "run/effects/coin-pick", .destroyTimeAfterStart = 1});
    const SpriteEffect& timed = timedPrefab.Spawn(stage);
    const SpriteEffect& plain = Effects::DotPick.Spawn(stage);
    harness.Play("0.1");
    EXPECT_FALSE(plain.removed());
    harness.Play("0.4");
    EXPECT_TRUE(plain.removed());
    // After 0.5 s the timed effect is no longer drawn but still exists; it goes once its full
    // second has passed, here by 1.1 s.
    EXPECT_FALSE(timed.removed() || timed.sr().enabled());
    harness.Play("0.6");
    EXPECT_TRUE(timed.removed());
}

} // namespace

} // namespace quillrun
