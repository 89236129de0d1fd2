/*
 * Times story runs without drawing. Each benchmark sets up a headless platform and an engine, then
 * lets a RunHarness play. Two of them build a new harness in each iteration, so its setup and
 * teardown are timed too, while the one at rest keeps a single harness and times only its frames.
 * The first two report game seconds per measured second, the last its allocations per iteration.
 */
#include "core/StagesGenerator/StagesLoader.h"
#include "engine/Engine.h"
#include "platform/Headless/HeadlessPlatform.h"
#include "tools/bench/Allocations.h"
#include "tools/harness/RunHarness.h"
#include "tools/prover/Replay.h"
#include "tools/solutions/SolutionBook.h"

#include <benchmark/benchmark.h>

namespace quillrun {

namespace {

constexpr int Width = 41;
constexpr int Height = 81;

/// Larger than any shipped stage: a winding corridor of 1,600 dots between 1,700 walls.
StageInfo WindingStage() {
    // Starts as solid wall; the loops then carve the odd rows from column 1 to 39 and a single gap
    // in each even row between them. The gap is at column 39 in rows 2, 6, 10 and at column 1 in
    // rows 4, 8, 12, so one path winds through all the rows.
    std::vector<LevelTileType> tiles(Width * Height, LevelTileType::Wall);
    for (int row = 1; row < Height - 1; ++row)
        for (int column = 1; column < Width - 1; ++column)
            if (row % 2 == 1 || column == (row % 4 == 2 ? Width - 2 : 1))
                tiles[row * Width + column] = LevelTileType::Coin;
    tiles[Width + 1] = LevelTileType::Enter;
    return {.width = Width, .height = Height, .tiles = tiles};
}

/// Building the stage, dashing through all of it and putting it away, without drawing.
void StoryRun(benchmark::State& state) {
    HeadlessPlatform platform;
    Engine engine(platform);
    const StageInfo stage = WindingStage();
    double played = 0;
    for (auto _ : state) {
        RunHarness harness(GameplayType::Story, stage);
        // Four moves clear two odd rows and climb to the next pair, so the row goes 1, 5 and on to
        // 77. The last U of all meets the top wall.
        for (int row = 1; row < Height - 1; row += 4)
            harness.Play("R U L U");
        played += harness.time();
    }
    // A rate is divided by the measured time: 100 game seconds played in 2 s give 50.
    state.counters["times real time"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}
BENCHMARK(StoryRun)->Unit(benchmark::kMillisecond);

/// The shipped story stage with the most tiles, won by its stored solution, without drawing. It has to run at
/// 50 times real time or better.
void LargestStoryStage(benchmark::State& state) {
    HeadlessPlatform platform;
    Engine engine(platform);
    StagesLoader& stages = StagesLoader::Instance();
    stages.PreloadStages();
    const SolutionBook solutions = SolutionBook::Shipped("story");
    int largest = -1;
    for (int i = 0; i < stages.stagesCount(); ++i) {
        const StageInfo stage = stages.StageInfo(i);
        // The test for a first find stands in front, so that no stage is asked for at index -1.
        const bool larger = largest < 0 || stage.width * stage.height > stages.StageInfo(largest).width *
                                                                            stages.StageInfo(largest).height;
        // Solutions are numbered from 1, stages from 0. Of stages with equal size the first one
        // stays.
        if (larger && solutions.Find(i + 1))
            largest = i;
    }
    if (largest < 0)
        return state.SkipWithError("no shipped story stage has a solution");

    const StageInfo stage = stages.StageInfo(largest);
    double played = 0;
    for (auto _ : state) {
        RunHarness harness(GameplayType::Story, stage);
        Replay(harness, *solutions.Find(largest + 1));
        if (!harness.completed())
            return state.SkipWithError("the stored solution no longer wins the stage");
        played += harness.time();
    }
    state.SetLabel(fmt::format("stage {}, {} by {}", largest + 1, stage.width, stage.height));
    state.counters["times real time"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}
BENCHMARK(LargestStoryStage)->Unit(benchmark::kMillisecond);

void StoryFrameAtRest(benchmark::State& state) {
    HeadlessPlatform platform;
    Engine engine(platform);
    RunHarness harness(GameplayType::Story, WindingStage());
    harness.Play("R 3");
    // Taken after the setup and the first moves, so that their allocations do not count.
    const std::int64_t before = AllocationCount();
    for (auto _ : state)
        harness.RunFrames();
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(AllocationCount() - before),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(StoryFrameAtRest)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace quillrun
