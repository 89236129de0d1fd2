/*
 * Plays boss runs through a harness, once for each kind of boss, and checks the shots, bombs, win
 * and climb. The fixture stops the lava and then builds a run whose boss has three health, so that
 * long waits do not end in a lava death. Bombs are spawned on the hero and picked up within the
 * next frames. The attack timer starts with the hero's first move, so tests that await an attack
 * swipe first.
 */
#include "core/Gameplay/Modes/BossMode.h"

#include "core/Constants/Tags.h"
#include "core/GameObjects/Bosses/BombController.h"
#include "core/GameObjects/Bosses/BossController.h"
#include "core/GameObjects/Bosses/BossShotController.h"
#include "engine/Render/SpriteRenderer.h"
#include "tests/core/Gameplay/EndlessTest.h"

namespace quillrun {

namespace {

using State = BossController::State;

/// The parameter is the boss index; 3 is the spider again.
class BossModeTest : public EndlessTest, public testing::WithParamInterface<int> {
protected:
    BossModeTest() {
        Tune([](GameplayConstants& tuning) { tuning.lavaSpeedInit = tuning.lavaSpeedMax = 0; });
        harness.emplace(GameplayType::Boss, "", RunOptions{.bossIndex = GetParam(), .bossHealth = 3});
    }

    BossController& boss() const { return harness->run().modeAs<BossMode>()->boss(); }
    void GiveBomb() {
        BombPrefab.Spawn(harness->run().node(), harness->hero().position());
        RunFrames(2);
    }
    bool AwaitState(State state) {
        return RunUntil([&] { return boss().state() == state; });
    }

    // Optional because members are built before the constructor's body runs, and the run must come
    // after the tuning done there.
    std::optional<RunHarness> harness;
};

INSTANTIATE_TEST_SUITE_P(BothBosses, BossModeTest, testing::Values(0, 3));

TEST_P(BossModeTest, ShotsAreSetOutApartAfterTheFirstMoveAndDroppedEveryFewSeconds) {
    harness->Play("7");
    EXPECT_THAT(boss().shots(), testing::IsEmpty());
    harness->Play("U");
    for (int attack = 0; attack < 12; ++attack) {
        const double start = Time::now();
        ASSERT_TRUE(AwaitState(State::Attack));
        EXPECT_NEAR(Time::now() - start, 5, 0.1);
        const auto shots = boss().shots();
        ASSERT_THAT(shots.size(), testing::AllOf(testing::Ge(1u), testing::Le(3u)));
        for (const auto& shot : shots) {
            EXPECT_EQ(shot->node().localScale().x, 1);
            // Each shot counts itself at distance 0, so a count of 1 means that no other shot lies
            // within one and a half tiles.
            EXPECT_EQ(std::ranges::count_if(shots,
                                            [&](const auto& other) {
                                                return Distance(shot->node().position(),
                                                                other->node().position()) < 1.5f * TileSize;
                                            }),
                      1);
        }
        // The shield lets the hero outlive the drop, so that all twelve rounds can be played.
        harness->Play("shield");
        ASSERT_TRUE(AwaitState(State::Idle));
        EXPECT_TRUE(shots[0]->activated());
    }
}

TEST_P(BossModeTest, AShotKillsButFreezeBreaksItAsItIsDropped) {
    harness->Play("U");
    // The frozen round comes first, as the other one ends in the hero's death.
    for (const bool frozen : {true, false}) {
        ASSERT_TRUE(AwaitState(State::Attack));
        boss().shots().at(0)->node().setLocalX(0);
        harness->Play(frozen ? "freeze 2.5" : "2.5");
        EXPECT_EQ(harness->Count("defeat rock"), frozen ? 0 : 1);
        if (frozen)
            harness->run().DeactivatePowerup(PowerupType::Freeze, Tags::Undefined);
    }
}

TEST_P(BossModeTest, BombsHurtOnArrivalAndTheLastWinsTheRunForGood) {
    harness->Play("U");
    GiveBomb();
    // The bomb is picked up but still on its way, so health is full; on arrival it takes one of
    // three.
    EXPECT_EQ(boss().healthValue(), 1);
    ASSERT_TRUE(AwaitState(State::Damage));
    EXPECT_FLOAT_EQ(boss().healthValue(), 2.0f / 3);

    ASSERT_TRUE(AwaitState(State::Attack));
    for (const auto& shot : boss().shots())
        EXPECT_EQ(shot->node().localScale().x, 1) << "setting out shots goes on after a hit";
    // This leaves 1 of 3 health, so the first of the two bombs below kills and the second finds
    // the boss dead.
    boss().Damage(1);
    EXPECT_EQ(boss().state(), State::Attack);

    GiveBomb();
    GiveBomb();
    harness->Play("3");
    EXPECT_EQ(boss().state(), State::Dead);
    EXPECT_THAT(Tagged(Tags::Rock), testing::IsEmpty());
    // A hit after the win must add no defeat. The win is reported before the killing bomb's own
    // pickup.
    harness->hero().DamageByObject(boss().node(), PositionAlign::Player);
    EXPECT_THAT(harness->Summary(), testing::EndsWith("collected bomb, completed, collected bomb x2"));
}

TEST_P(BossModeTest, ABombInFlightIsLostWithTheHero) {
    harness->Play("U");
    GiveBomb();
    harness->hero().DamageByObject(boss().node(), PositionAlign::Player);
    // The waits make 7 seconds, more than the 5 an attack takes to come, so only a timer restarted
    // by the revive keeps the boss quiet.
    harness->Play("3 revive 4");
    EXPECT_EQ(boss().healthValue(), 1);
    EXPECT_EQ(harness->Count("collected bomb"), 0);
    EXPECT_EQ(harness->CountPlayed("run/ape_attack") + harness->CountPlayed("run/spider_attack"), 0)
        << "the revive restarts its timer";
}

TEST_P(BossModeTest, ABombLooksLikeTheBossItHurts) {
    const BombController& bomb = BombPrefab.Spawn(harness->run().node(), {0, 1});
    EXPECT_EQ(bomb.node().Get<SpriteRenderer>()->sprite(),
              Sprite::Named(GetParam() % 2 == 0 ? "bosses/ape/bomb" : "bosses/spider/bomb"));
}

TEST_P(BossModeTest, TheClimbHasNoZoneExit) {
    EXPECT_TRUE(PracticeClimb::Until(*harness, [&] { return harness->heroCell().y > 200; }));
    EXPECT_EQ(harness->Count("destroyed ice"), 0);
    EXPECT_THAT(Tagged(Tags::ZoneExit), testing::IsEmpty());
}

} // namespace

} // namespace quillrun
