/*
 * Times the map screen on a headless platform, once for building and destroying it and once for a
 * frame while it scrolls. Both benchmarks load the same story before the timed loop, so loading
 * does not count.
 */
#include "app/Data/DataManager.h"
#include "app/UI/Main/Map/SubScreenMapController.h"
#include "core/StagesGenerator/StagesLoader.h"
#include "engine/Engine.h"
#include "engine/Scene/Instantiate.h"
#include "engine/UI/ScrollView.h"
#include "platform/Headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

namespace quillrun {

namespace {

constexpr int StagesCount = 200;

void LoadStory() {
    DataManager::Instance().Initialize();
    StagesLoader& loader = StagesLoader::Instance();
    loader.PreloadStages();
    // Repeats the first stage, so the map's length does not depend on how many stages were baked.
    // The preload has to come first, as it supplies that stage.
    loader.UseStages(std::vector(StagesCount, loader.StageInfo(0)), {});
}

Node& OpenMap() {
    SubScreenMapController& map = Instantiate(SubScreenMapTemplate);
    map.Initialize();
    return map.node();
}

/// What choosing the map tab and leaving it again costs.
void MapBuild(benchmark::State& state) {
    HeadlessPlatform platform;
    Engine engine(platform);
    LoadStory();
    for (auto _ : state)
        OpenMap().DestroyNow();
}
BENCHMARK(MapBuild)->Unit(benchmark::kMillisecond);

/// A frame of a fast fling, without drawing.
void MapScrollFrame(benchmark::State& state) {
    constexpr int UnitsPerFrame = 12;
    constexpr int Stretch = 3000;
    HeadlessPlatform platform;
    Engine engine(platform);
    LoadStory();
    Node& content = OpenMap().GetInChildren<ScrollView>()->content();
    int scrolled = 0;
    for (auto _ : state) {
        // Goes from 0 to 2988 and then back to 0, a lap of 250 frames, so the offset stays bounded
        // however many iterations run.
        scrolled = (scrolled + UnitsPerFrame) % Stretch;
        content.setAnchoredX(static_cast<float>(-scrolled));
        engine.RunFrame(1.0f / 60);
    }
}
BENCHMARK(MapScrollFrame)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace quillrun
