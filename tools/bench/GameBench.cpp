#include "tools/bench/GameBench.h"

#include "app/UI/Shell/Game.h"
#include "core/Gameplay/GameplayController.h"
#include "engine/Render/Renderer.h"
#include "tools/drive/Arguments.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Enter.h"
#include "tools/drive/Monkey.h"
#include "tools/gallery/Gallery.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

namespace quillrun {
namespace {

/// How long each place is played for its frame times.
constexpr double PlayedSeconds = 20;
constexpr std::uint64_t MonkeySeed = 11;

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool InLiveRun() {
    const GameplayController* run = GameplayController::Instance();
    return run && run->playerAlive();
}

/// The gallery's game, drawn after every frame as the window draws it, with the processor time of each frame
/// since the launch. Whatever is done between two frames, such as a popup that is opened from outside, counts
/// towards the second; the launch itself does not, since the start of the program is measured on its own.
class TimedGame {
public:
    /// Only the frames of a live run are kept when `onlyRuns` is set.
    explicit TimedGame(bool onlyRuns = false)
        : _onlyRuns(onlyRuns), _driver({.device = {.utcNow = GalleryTime},
                                        .start = [this] { Launched(); },
                                        .afterFrame = [this] { Drawn(); }}) {}

    Driver& driver() { return _driver; }
    GalleryGame& game() { return _game; }
    const std::vector<double>& frames() const { return _frames; }
    /// Of those frames, the ones that changed the picture.
    int drawnCount() const { return _drawnCount; }
    void ForgetFrames() {
        _frames.clear();
        _drawnCount = 0;
    }

private:
    void Launched() {
        StartGame();
        _driver.platform().display().setWatched(true);
        _last.reset();
    }

    void Drawn() {
        const bool drawn = Renderer::current().Present();
        const double now = ProcessorSeconds();
        if (_last && (!_onlyRuns || InLiveRun())) {
            _frames.push_back(now - *_last);
            _drawnCount += drawn;
        }
        _last = now;
    }

    bool _onlyRuns;
    std::vector<double> _frames;
    int _drawnCount = 0;
    std::optional<double> _last;
    Driver _driver;
    GalleryGame _game{_driver};
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

const GalleryEntry& Entry(std::string_view name) {
    static const std::vector<GalleryEntry> entries = GalleryArea::AllEntries();
    const auto found = std::ranges::find(entries, name, &GalleryEntry::name);
    if (found == entries.end())
        throw DriveError(fmt::format("the gallery has no picture '{}'", name));
    return *found;
}

/// Brings the view of a gallery picture onto the screen, and gives it half a second more to settle. The
/// costliest frame of all that is the time of the iteration.
void BuildView(benchmark::State& state, const GalleryEntry& entry) {
    std::size_t frames = 0;
    for (auto _ : state) {
        TimedGame timed;
        try {
            entry.setUp(timed.game());
            timed.driver().RunSeconds(0.5);
        } catch (const std::exception& error) {
            return state.SkipWithError(error.what());
        }
        frames = timed.frames().size();
        state.SetIterationTime(std::ranges::max(timed.frames()));
    }
    state.counters["frames"] = static_cast<double>(frames);
}

/// Scrolls the list a little below the middle of the screen, where a league table stands too, up and then
/// back down, with a short glide after each, so that it moves nearly all the time and never reaches an end.
void Fling(Driver& driver) {
    const Vec2 screen = driver.platform().display().screenSize().ToVec2();
    const Vec2 middle{screen.x / 2, screen.y * 0.55f};
    const Vec2 reach{0, screen.y * 0.06f};
    for (const float sign : {1.0f, -1.0f}) {
        driver.Drag(middle - reach * sign, middle + reach * sign, 0.25);
        driver.RunSeconds(0.2);
    }
}

/// Dashes round and round, as a busy player does.
void Dash(Driver& driver) {
    constexpr Vec2 Directions[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (const Vec2 direction : Directions) {
        driver.Swipe(direction);
        driver.RunSeconds(0.25);
    }
}

/// How a place is used while its frames are timed.
struct Use {
    void (*act)(Driver&);
    /// Only the frames of a live run count, and the run begins again when the hero has fallen.
    bool inRun;
};

/// The frames of a place while it is used for PlayedSeconds: the iteration's time is the 99th percentile.
void PlayFrames(benchmark::State& state, const std::string& picture, Use use) {
    constexpr int MostStarts = 20;
    const auto wanted = static_cast<std::size_t>(PlayedSeconds * Driver::FramesPerSecond);
    std::vector<double> frames;
    int drawn = 0;
    for (auto _ : state) {
        frames.clear();
        drawn = 0;
        try {
            for (int start = 0; frames.size() < wanted && start < MostStarts; ++start) {
                TimedGame timed(use.inRun);
                Entry(picture).setUp(timed.game());
                timed.driver().RunSeconds(1);
                timed.ForgetFrames();
                while (frames.size() + timed.frames().size() < wanted && (!use.inRun || InLiveRun()))
                    use.act(timed.driver());
                frames.insert(frames.end(), timed.frames().begin(), timed.frames().end());
                drawn += timed.drawnCount();
            }
        } catch (const std::exception& error) {
            return state.SkipWithError(error.what());
        }
        if (frames.size() < wanted)
            return state.SkipWithError("the place could not be used for long enough");
        state.SetIterationTime(Percentile(frames, 0.99));
    }
    state.counters["median ms"] = Percentile(frames, 0.5) * 1e3;
    state.counters["max ms"] = Percentile(frames, 1) * 1e3;
    state.counters["drawn %"] = 100.0 * drawn / static_cast<double>(frames.size());
}

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    statm >> pages >> pages;
    return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double HeapMiB() {
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
}

/// The save of a player who is well into the game, as the monkey's long sessions use it every other time.
std::string AdvancedSave() {
    std::ifstream file(std::string(QUILLRUN_SAVES) + "/advanced.json");
    std::string save{std::istreambuf_iterator<char>(file), {}};
    if (!file)
        throw DriveError("the advanced save cannot be read");
    return save;
}

/// The heap and the resident set, in MiB, at one mark of a restless player's play.
struct MemoryMark {
    int minutes = 0;
    double heap = 0;
    double resident = 0;
};

/// A restless player from the advanced save, as fast as the processor allows and without drawing, with the
/// memory read at each of the given minutes. Each mark is read in the same place: the run left and the popups
/// closed, on the map, as a player would leave them. The player starts well into the game, so that the map
/// has been built before the first mark.
template <class OnMark>
void PlayRestlessly(std::span<const int> marks, OnMark onMark) {
    constexpr double SettleSeconds = 1;
    Driver driver({.device = {.utcNow = GalleryTime}, .start = [] { StartGame(); }});
    // The real game keeps no list of the sounds it played or of the rumbles it asked for.
    driver.platform().audio().setKeepsHistory(false);
    driver.platform().system().setKeepsHistory(false);
    RunCommand(driver, "seed-save " + AdvancedSave());
    int played = 0;
    std::uint64_t seed = MonkeySeed;
    for (const int minutes : marks) {
        PlayMonkey(driver, 60.0 * (minutes - played), seed++);
        played = minutes;
        ReachMap(driver);
        driver.RunSeconds(SettleSeconds);
        onMark(MemoryMark{minutes, HeapMiB(), ResidentMiB()});
    }
}

/// A restless player for an hour. The heap in use after the hour has to be within 5 % of that after five
/// minutes. It is taken after half an hour too, to tell growth that goes on from pools and caches that fill
/// up once, as the player comes upon more of the game.
void MemoryOverAnHour(benchmark::State& state) {
    constexpr int Marks[] = {5, 30, 60};
    for (auto _ : state) {
        try {
            double heapAtFive = 0;
            PlayRestlessly(Marks, [&](const MemoryMark& mark) {
                heapAtFive = heapAtFive > 0 ? heapAtFive : mark.heap;
                state.counters[fmt::format("heap MiB at {} min", mark.minutes)] = mark.heap;
                state.counters[fmt::format("resident MiB at {} min", mark.minutes)] = mark.resident;
                state.counters["heap drift %"] = (mark.heap / heapAtFive - 1) * 100;
            });
        } catch (const std::exception& error) {
            return state.SkipWithError(error.what());
        }
    }
}

} // namespace

void RegisterGameBenchmarks() {
    for (const GalleryEntry& entry : GalleryArea::AllEntries())
        benchmark::RegisterBenchmark(("ViewBuild/" + entry.name).c_str(), BuildView, entry)
            ->UseManualTime()
            ->Iterations(2)
            ->Unit(benchmark::kMillisecond);

    const std::pair<std::string, Use> places[] = {{"main-map", {Fling, false}},
                                                  {"event-sculls-running", {Fling, false}},
                                                  {"event-snake-running", {Fling, false}},
                                                  {"run-story", {Dash, true}},
                                                  {"run-arcade", {Dash, true}},
                                                  {"run-color", {Dash, true}},
                                                  {"run-snake", {Dash, true}},
                                                  {"run-gems", {Dash, true}},
                                                  {"run-boss", {Dash, true}},
                                                  {"run-lava", {Dash, true}}};
    for (const auto& [picture, use] : places)
        benchmark::RegisterBenchmark(("FrameP99/" + picture).c_str(), PlayFrames, picture, use)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);

    benchmark::RegisterBenchmark("MemoryOverAnHour", MemoryOverAnHour)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
}

int Soak(int hours) {
    std::vector<int> marks;
    for (int hour = 1; hour <= hours; ++hour)
        marks.push_back(60 * hour);
    double heapAtOne = 0;
    try {
        PlayRestlessly(marks, [&](const MemoryMark& mark) {
            heapAtOne = heapAtOne > 0 ? heapAtOne : mark.heap;
            fmt::print("hour {:>3}: heap {:7.3f} MiB ({:+.2f} % of hour 1), resident {:6.1f} MiB\n",
                       mark.minutes / 60, mark.heap, (mark.heap / heapAtOne - 1) * 100, mark.resident);
            std::fflush(stdout);
        });
    } catch (const std::exception& error) {
        fmt::print(stderr, "soak: {}\n", error.what());
        return 1;
    }
    return 0;
}

} // namespace quillrun
