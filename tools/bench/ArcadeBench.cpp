#include "core/GameObjectsPool/GameObjectsPool.h"
#include "core/Gameplay/Modes/ArcadeMode.h"
#include "engine/Engine.h"
#include "platform/Headless/HeadlessPlatform.h"
#include "tools/harness/PracticeClimb.h"
#include "tools/harness/RunHarness.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace quillrun {

namespace {

/// Climbs for this many frames, with a revive after any death.
void Climb(RunHarness& harness, int frames) {
    if (!harness.run().playerAlive())
        harness.run().ResurrectPlayer();
    PracticeClimb::Until(harness, [&frames] { return frames-- <= 0; });
    harness.ForgetEvents();
}

/// A frame of climbing in the zone of the argument, without drawing. It should cost the same in every zone.
void ArcadeFrameInZone(benchmark::State& state) {
    HeadlessPlatform platform;
    Engine engine(platform);
    PracticeClimb::UseSections();
    GameObjectsPool::Instance().Initialize();
    RunHarness harness(GameplayType::Arcade, "");
    const auto& arcade = *harness.run().modeAs<ArcadeMode>();
    while (arcade.currentZone() < state.range() || arcade.betweenZones())
        Climb(harness, 1);
    // Until the sections of the flight have gone back to the pool.
    Climb(harness, 150);

    const auto objects = [] {
        return static_cast<double>(GameObjectsPool::Instance().objectsOutsidePool().size());
    };
    const auto heapKiB = [] { return static_cast<double>(mallinfo2().uordblks) / 1024; };
    const double objectsBefore = objects();
    const double heapBefore = heapKiB();
    for (auto _ : state)
        Climb(harness, 1);
    // What the climb itself adds; a zone's sections may hold more objects than another's, but none may pile
    // up.
    state.counters["objects"] = objects();
    state.counters["objects gained"] = objects() - objectsBefore;
    state.counters["heap KiB"] = heapKiB();
    state.counters["heap KiB gained"] = heapKiB() - heapBefore;
}
BENCHMARK(ArcadeFrameInZone)
    ->Arg(2)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace quillrun
