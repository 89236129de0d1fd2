/*
 * Times frames of a scrollable list of cards on a headless screen, with the list either still or
 * moved before each frame. LeagueTable builds the rows and hands back the list's content node,
 * which UiFrame shifts before it runs the engine and presents the picture. Untimed warm-up frames
 * come first, so the allocations and layout rebuilds that it reports belong to the timed frames.
 */
#include "app/UI/Kit/Kit.h"
#include "engine/Engine.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Instantiate.h"
#include "helpers/Localization/LocalizationManager.h"
#include "platform/Headless/HeadlessPlatform.h"
#include "tools/bench/Allocations.h"

#include <benchmark/benchmark.h>

namespace quillrun {
namespace {

constexpr float FrameSeconds = 1.0f / 60;
constexpr int WarmUpFrames = 120;
constexpr int ScrollLength = 100;

Node& LeagueTable(Node& root, int rows) {
    Node& list = AddScrollList(AddScreenFrame(root)).Fill(Look::Margin)->content();
    for (int i = 0; i < rows; ++i) {
        const auto row = AddCard(list);
        AddPicture(row, "ui/rewards/trophy");
        AddText(row, "str.stageValue", i);
        AddBar(row)->Show(i, rows);
        AddIconButton(row, "Info", "ui/icons/info");
    }
    return list;
}

/// A whole frame of a list of that many rows, from the engine's update to the finished pixels.
void UiFrame(benchmark::State& state, bool scrolling) {
    HeadlessPlatform platform({.screenSize = {486, 864}});
    platform.display().setWatched(true);
    Engine engine(platform);
    LocalizationManager::Instance().Initialize("english");
    Node& list = Instantiate(LeagueTable, static_cast<int>(state.range()));
    const auto runFrame = [&] {
        if (scrolling)
            list.setAnchoredY(static_cast<float>(Time::frame() % ScrollLength));
        engine.RunFrame(FrameSeconds);
        Renderer::current().Present();
    };

    for (int i = 0; i < WarmUpFrames; ++i)
        runFrame();
    const std::int64_t layoutsBefore = Layouts::current().rebuildCount();
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = AllocationCount();
        runFrame();
        allocations += AllocationCount() - before;
    }
    // A total over the timed frames, not an average: it grows with the number of iterations unless
    // the frames allocate nothing.
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["layouts"] = static_cast<double>(Layouts::current().rebuildCount() - layoutsBefore);
}

BENCHMARK_CAPTURE(UiFrame, Still, false)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(UiFrame, Scrolling, true)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quillrun
