#include "tools/prover/Replay.h"

namespace quillrun {

namespace {

/// Where the monkeys fall and which dots become coins come from the generator, so each timing is played on
/// more than one seed.
constexpr int SeedsPerShift = 2;

std::optional<std::string> Judge(const RunHarness& harness, GameplayType mode, const StageInfo& stage) {
    if (!harness.completed()) {
        const Vec2i cell = harness.heroCell();
        return fmt::format("the hero {} at column {}, row {} after {:.2f} s",
                           harness.run().playerAlive() ? "is left" : "dies", cell.x, cell.y, harness.time());
    }
    if (mode != GameplayType::Story)
        return std::nullopt;
    const auto stars = std::ranges::count(stage.tiles, LevelTileType::Star) - harness.Count("collected star");
    const int dots = harness.run().dotsCount() - harness.Count("collected dot");
    if (stars != 0 || dots != 0)
        return fmt::format("{} stars and {} dots are left", stars, dots);
    return std::nullopt;
}

} // namespace

void Replay(RunHarness& harness, const Solution& solution, int shift) {
    int frame = 0;
    for (const TimedSwipe& swipe : solution.swipes) {
        for (; frame < swipe.frame + shift; ++frame) {
            harness.RunFrames();
            if (!harness.run().playerAlive())
                return;
        }
        harness.run().ProcessGesture(swipe.gesture);
    }
    harness.Settle();
    // What the hero has touched in its last step is taken in the next frame.
    harness.RunFrames();
}

std::optional<std::string> FindFlaw(GameplayType mode, const StageInfo& stage, const Solution& solution) {
    if (!solution.playable())
        return "the solution's swipes come too early or too close together";
    // The replays share one engine, so all but the first take their objects from a used pool.
    for (int seed = stage.index; const int shift : {0, -1, 1}) {
        for (int draw = 0; draw < SeedsPerShift; ++draw) {
            RunHarness harness(mode, stage, {.seed = seed += 1000});
            Replay(harness, solution, shift);
            if (const std::optional<std::string> flaw = Judge(harness, mode, stage))
                return fmt::format("with the solution shifted by {} on seed {}, {}", shift, seed, *flaw);
        }
    }
    return std::nullopt;
}

} // namespace quillrun
