#include "tools/harness/Pathfinder.h"

#include "app/Events/EventBoss/EventBossSettings.h"
#include "core/Constants/GameplayConstants.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/Gameplay/Modes/ArcadeMode.h"
#include "core/StagesGenerator/StagesLoader.h"
#include "tests/support/EngineTest.h"
#include "tools/harness/RunHarness.h"
#include "tools/harness/RunSearch.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace quillrun {
namespace {

/// Real runs on the sections that the game ships, played by swipes alone and without a revive.
class PathfinderTest : public EngineTest {
protected:
    /// Each run is played on this many seeds; under the sanitizers, which play some fifteen times slower, on
    /// the first few only, and ten zones not at all.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr int Seeds = 3;
    static constexpr int TenZoneSeeds = 0;
#else
    static constexpr int Seeds = 20;
    static constexpr int TenZoneSeeds = 20;
#endif
    /// How many times a ten-zone run may be played while the search looks for its swipes.
    static constexpr int Tries = 60;

    PathfinderTest() : EngineTest({.screenSize = {324, 576}}) {}

    static void Tune(const std::function<void(GameplayConstants&)>& change) {
        GameplayConstants constants = GameplayConstants::Instance();
        change(constants);
        GameplayConstants::Override(constants);
    }

    /// Plays until `done`, a death or this much game time; answers `done`.
    static bool Play(RunHarness& harness, const std::function<bool()>& done, float seconds) {
        Pathfinder player;
        GameplayController& run = harness.run();
        for (const float limit = harness.time() + seconds;
             !done() && run.playerAlive() && harness.time() < limit; harness.RunFrames()) {
            player.Watch();
            if (const Gesture swipe = player.Choose(run); swipe != Gesture::None)
                run.ProcessGesture(swipe);
            harness.ForgetEvents();
        }
        return done();
    }

    /// Plays the first zone, which has a door to a bonus zone of this kind, through the bonus zone, on each
    /// seed in an engine of its own.
    void ThroughBonusZone(BonusZoneType type) {
        for (int seed = 1; seed <= Seeds; ++seed) {
            RestartEngine();
            Tune([type](GameplayConstants& tuning) {
                tuning.bonusZones = {{type, true, 4}};
                tuning.zoneBonusCooldown = 0.01f;
                tuning.zoneBonusCooldownVar = 0;
                tuning.bonusZoneMaxCount = 1;
            });
            StagesLoader::Instance().PreloadStages();
            RunHarness harness(GameplayType::Arcade, "", {.seed = seed});
            bool entered = false;
            const auto through = [&] {
                entered |= harness.run().bonusZoneActive() == type;
                return entered && harness.run().bonusZoneActive() == BonusZoneType::Undefined;
            };
            EXPECT_TRUE(Play(harness, through, 300))
                << "seed " << seed << ": bonus zone " << static_cast<int>(type)
                << (entered ? " entered" : " never entered") << " " << Ending(harness);
        }
    }

    /// Finds swipes that play ten Arcade zones on each of these seeds, with the pathfinding player as the
    /// guide, and plays them once more from the start, without the player, to show that they do.
    void ThroughTenArcadeZones(int first, int last) {
        if (first > TenZoneSeeds)
            GTEST_SKIP() << "ten zones are not played under the sanitizers";
        for (int seed = first; seed <= std::min(last, TenZoneSeeds); ++seed) {
            // A pooled object behaves a little differently the first time it is used, so each run starts in
            // an engine of its own, as a fresh game would, and plays the same whatever ran before it.
            const auto start = [&] {
                RestartEngine();
                StagesLoader::Instance().PreloadStages();
                return std::make_unique<RunHarness>(GameplayType::Arcade, "", RunOptions{.seed = seed});
            };
            const auto tenZones = [](const RunHarness& run) {
                return run.run().modeAs<ArcadeMode>()->currentZone() >= 10;
            };
            const RunSearch::Result found = RunSearch(start, tenZones, 600, Tries).Find();
            const std::unique_ptr<RunHarness> harness = start();
            const bool won = RunSearch::Replay(*harness, found.swipes, tenZones, 600);
            EXPECT_TRUE(found.found && won)
                << "seed " << seed << (found.found ? ", found" : ", not found") << " in " << found.tries
                << " tries, ended in zone " << harness->run().modeAs<ArcadeMode>()->currentZone() << " "
                << Ending(*harness);
        }
    }

    /// Where the hero stopped, and what ended it.
    static std::string Ending(const RunHarness& harness) {
        return fmt::format("at {},{} after {:.1f} s: {}", harness.heroCell().x, harness.heroCell().y,
                           harness.time(), harness.Summary());
    }
};

// Twenty seeds take minutes to play, so they are shared out over four test cases, which run side by side.
TEST_F(PathfinderTest, GetsThroughTenArcadeZonesOnSeeds1To5) {
    ThroughTenArcadeZones(1, 5);
}

TEST_F(PathfinderTest, GetsThroughTenArcadeZonesOnSeeds6To10) {
    ThroughTenArcadeZones(6, 10);
}

TEST_F(PathfinderTest, GetsThroughTenArcadeZonesOnSeeds11To15) {
    ThroughTenArcadeZones(11, 15);
}

TEST_F(PathfinderTest, GetsThroughTenArcadeZonesOnSeeds16To20) {
    ThroughTenArcadeZones(16, 20);
}

TEST_F(PathfinderTest, GetsThroughTheSawsAndTheSnakesZones) {
    ThroughBonusZone(BonusZoneType::Saws);
    ThroughBonusZone(BonusZoneType::Snakes);
}

TEST_F(PathfinderTest, GetsThroughThePipeZone) {
    ThroughBonusZone(BonusZoneType::Pipe);
}

TEST_F(PathfinderTest, BeatsBothBosses) {
    for (const int boss : {0, 1}) {
        RestartEngine();
        StagesLoader::Instance().PreloadStages();
        // Bombs and health as the boss clash ships them.
        const EventBossSettings& clash = EventBossSettings::Instance();
        RunOptions options{.bossIndex = boss, .bossHealth = clash.bossHealth};
        options.parameters.bombChance = clash.bombsChance;
        RunHarness harness(GameplayType::Boss, "", options);
        EXPECT_TRUE(Play(
            harness, [&] { return harness.completed(); }, 600))
            << "boss " << boss << " " << Ending(harness);
    }
}

} // namespace
} // namespace quillrun
