/*
 * Times one engine step over a checkerboard of box colliders, with the same hero and number of
 * rays at each box count, so that a difference in time comes from the boxes.
 */
#include "engine/Engine.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "platform/Headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

namespace quillrun {
namespace {

constexpr float Tile = 0.12f;
constexpr int Columns = 13;
constexpr int Rays = 50;

Vec2 TileAt(int index) {
    return Vec2i{index % Columns, index / Columns}.ToVec2() * Tile;
}

/// One step with a moving hero and 50 rays, in a shaft of this many boxes. The count must hardly matter.
void PhysicsStep(benchmark::State& state) {
    HeadlessPlatform platform;
    Engine engine(platform);
    const int boxes = static_cast<int>(state.range(0));
    for (int i = 0; i < boxes; ++i) {
        Node& wall = Node::Create();
        // Only even indices get a box: as 13 is odd, the tiles beside, above and below it stay
        // free.
        wall.setPosition(TileAt(2 * i));
        wall.Add<BoxCollider>(Vec2{Tile, Tile});
    }
    Node& hero = Node::Create();
    hero.Add<BoxCollider>(Vec2{0.09f, 0.09f}, Vec2{}, AllLayers);

    int step = 0;
    for (auto _ : state) {
        hero.setPosition(TileAt(++step % boxes));
        // With 200 boxes the rays start at tiles 1, 9, 17 and so on: odd, thus free, and spread
        // over the whole shaft.
        for (int ray = 0; ray < Rays; ++ray)
            benchmark::DoNotOptimize(
                Physics::Raycast(TileAt(2 * ray * boxes / Rays + 1), {0, 1}, Tile, AllLayers));
        engine.RunFrame(Time::Step);
    }
}
BENCHMARK(PhysicsStep)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quillrun
