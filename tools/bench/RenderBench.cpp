#include "engine/Engine.h"
#include "engine/Render/Camera.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Text/Fonts.h"
#include "engine/Text/TextLayout.h"
#include "engine/Text/TextPainter.h"
#include "engine/Text/Utf8.h"
#include "platform/Headless/HeadlessPlatform.h"
#include "tools/bench/Allocations.h"

#include <benchmark/benchmark.h>

namespace quillrun {
namespace {

constexpr float Tile = 0.12f;
constexpr int Columns = 13;
constexpr int Rows = 72;
constexpr float HalfViewHeight = 1.44f;
constexpr float FrameSeconds = 1.0f / 60;
constexpr int WarmUpFrames = 120;

void AddSprite(Vec2 position, std::string_view name, const Material& material = {}) {
    Node& node = Node::Create();
    node.setPosition(position);
    node.Add<SpriteRenderer>(Sprite::Named(name), material);
}

/// A shaft three screens high in which every other tile is a wall of four quarters, and the rest hold coins.
void BuildMaze() {
    const Material walls = Material::WithInks(Color::FromBytes(176, 84, 255), Color::FromBytes(94, 44, 168));
    constexpr std::pair<std::string_view, Vec2> Quarters[] = {{"run/walls/masonry/corner-ul", {-1, 1}},
                                                              {"run/walls/masonry/corner-ur", {1, 1}},
                                                              {"run/walls/masonry/corner-dl", {-1, -1}},
                                                              {"run/walls/masonry/corner-dr", {1, -1}}};
    for (int i = 0; i < Columns * Rows; ++i) {
        const Vec2 middle = Vec2i{i % Columns - Columns / 2, i / Columns - Rows / 2}.ToVec2() * Tile;
        if (i % 2 == 0)
            AddSprite(middle, "run/pickups/coin");
        else
            for (const auto& [name, side] : Quarters)
                AddSprite(middle + side * (Tile / 4), name, walls);
    }
}

/// Lava over the lower third of the screen, and a fountain of 200 sparks.
void BuildEffects() {
    Node& lava = Node::Create();
    lava.setLocalY(-HalfViewHeight / 3);
    lava.Add<SpriteRenderer>(Sprite::Named("run/lava/deep")).TileTo({2 * HalfViewHeight, HalfViewHeight});
    Node::Create().Add<ParticleSystem>(
        ParticleSettings{.looping = true,
                         .ratePerSecond = 200,
                         .speed = {0.3f, 1},
                         .lifetime = {1},
                         .frames = Sprite::Frames("run/particles/spark"),
                         .colorOverLifetime = {Color::White(), Color::Clear()}});
}

enum class Motion { Still, Busy, Rolled };

/// A whole frame of the world, from the engine's update to the finished pixels.
void DrawFrame(benchmark::State& state, Motion motion, Vec2i screenSize) {
    HeadlessPlatform platform({.screenSize = screenSize});
    platform.display().setWatched(true);
    Engine engine(platform);
    Node::Create().Add<Camera>(HalfViewHeight).node().setRotation(motion == Motion::Rolled ? 3 : 0);
    BuildMaze();
    if (motion != Motion::Still)
        BuildEffects();
    const auto runFrame = [&] {
        engine.RunFrame(FrameSeconds);
        Renderer::current().Present();
    };

    for (int i = 0; i < WarmUpFrames; ++i)
        runFrame();
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = AllocationCount();
        runFrame();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}

BENCHMARK_CAPTURE(DrawFrame, Still486x864, Motion::Still, {486, 864})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawFrame, Busy486x864, Motion::Busy, {486, 864})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawFrame, Rolled486x864, Motion::Rolled, {486, 864})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawFrame, Busy1134x2016, Motion::Busy, {1134, 2016})->Unit(benchmark::kMicrosecond);

/// Ideographs from the start of their block on: `count` of them from `first`.
std::string Ideographs(int first, int count) {
    std::u32string text;
    for (int i = 0; i < count; ++i) {
        text += static_cast<char32_t>(U'\u4E00' + first + i);
        if (i % 20 == 19)
            text += U'\n';
    }
    return EncodeUtf8(text);
}

/// The letters of a full screen of text, in our own cut and in the fallback font, as a frame draws them:
/// every raster is kept from the frames before.
void DrawText(benchmark::State& state) {
    HeadlessPlatform platform;
    Engine engine(platform);
    Fonts& fonts = Engine::Local<Fonts>();
    const TextLayout latin = TextLayout::Of(std::string(200, 'A') + "BCDEFGHIJ", {.wrapWidth = 150}, fonts);
    const TextLayout ideographs = TextLayout::Of(Ideographs(0, 200), {}, fonts);
    TextPainter painter;
    DrawList list;
    for (auto _ : state) {
        list.Reset({486, 864});
        list.setView(Affine::From({}, 0, {3, 3}));
        painter.Draw(list, latin, {0, 280}, {}, {});
        painter.Draw(list, ideographs, {0, 200}, {}, {});
        benchmark::DoNotOptimize(list.quads().data());
    }
}
BENCHMARK(DrawText)->Unit(benchmark::kMicrosecond);

/// Setting lines of ideographs that have not been met for long: the fallback font has let them go, or never
/// had them, and loads each from the file.
void SetUnseenText(benchmark::State& state) {
    constexpr int Line = 20;
    constexpr int Characters = 8000;
    HeadlessPlatform platform;
    Engine engine(platform);
    Fonts& fonts = Engine::Local<Fonts>();
    int first = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextLayout::Of(Ideographs(first, Line), {}, fonts).size);
        first = (first + Line) % Characters;
    }
}
BENCHMARK(SetUnseenText)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quillrun
