/*
 * Judges a stage first on its grid and then by playing it. The constructor checks tiles and
 * mechanisms, and only a grid without faults gets a stop graph, a route and the lesson checks.
 * Solve gives up at once on any fault; otherwise it times the route and hands the result to
 * Verify, which replays it. They all append to one list of faults that is never cleared, so a
 * fault from any step makes every later Solve answer nothing.
 */
#include "tools/prover/StoryProof.h"

#include "tools/prover/Replay.h"
#include "tools/prover/TimingSearch.h"

namespace quillrun {

namespace {

using enum LevelTileType;
using namespace TileKinds;

constexpr int StarsCount = 3;
/// Lava starts this many rows under the entry, and is never left farther behind than the second.
constexpr int LavaRowsBelowEnter = 9;
constexpr int LavaRowsBelowPeak = 16;

constexpr int LessonsCount = 2;
constexpr std::array TaughtSwipes = {Gesture::SwipeRight, Gesture::SwipeUp, Gesture::SwipeLeft,
                                     Gesture::SwipeDown};
constexpr std::size_t LongestTaughtDash = 20;
/// A beginner makes about so many moves before the tutorial's shield runs out.
constexpr int ShieldedMoves = 6;

// Only the maze is built from this. `_stage` keeps its stars and its drawn direction, which is why
// CheckTiles counts the stars there.
StageInfo AsPlayed(StageInfo stage, GameplayType mode) {
    if (mode == GameplayType::Lava) {
        stage.RemoveTilesOfType(Star);
        stage.FlipHorizontal();
    }
    return stage;
}

/// The same swipes from a player who takes longer over each.
Solution Slowed(Solution solution, int framesPerSwipe) {
    // The delay adds up along the solution: with 7 frames per swipe the first comes 7 later, the
    // second 14, the third 21.
    for (int delay = 0; TimedSwipe & swipe : solution.swipes)
        swipe.frame += delay += framesPerSwipe;
    return solution;
}

} // namespace

std::vector<GameplayType> StoryProof::ModesOf(int stageIndex) {
    if (stageIndex < FirstTowerIndex)
        return {GameplayType::Story};
    return {GameplayType::Story, GameplayType::Lava};
}

StoryProof::StoryProof(const StageInfo& stage, GameplayType mode)
    : _stage(stage), _mode(mode), _maze(AsPlayed(stage, mode)) {
    CheckTiles();
    CheckClosed(_maze, _faults);
    CheckMechanisms(_maze, _faults);
    // What follows needs the Enter that CheckTiles asks for: front() on an empty list would be
    // undefined.
    if (!_faults.empty())
        return;

    const Vec2i enter = _maze.Find(Enter).front();
    CheckStart(enter);
    const StopGraph graph(_maze, {enter});
    CheckMoves(_maze, graph, _faults);
    // With no way to finish, the route stays empty, and the lesson checks, which read this
    // distance, are skipped.
    if (!graph.MovesToFinish(0))
        return;
    // The tower keeps the stage's detours, which follow its design more surely than any short cut does.
    _route = FindRoute(graph, _maze.Find([](auto tile) { return tile == Star || IsDot(tile); }));
    CheckRoute();
    if (stage.index == 0)
        CheckFirstLesson(graph);
    else if (stage.index == 1)
        CheckSecondLesson(graph);
}

std::optional<Solution> StoryProof::Solve() {
    if (!_faults.empty())
        return std::nullopt;
    const Timing timing = FindTiming(_mode, _stage, _maze, _route);
    if (timing.solution)
        Verify(*timing.solution);
    else
        _faults.push_back(FaultAt("no timing gets the hero past the stop", timing.stuckAt));
    // Verify may have added faults, and then the timing that was found is not handed out.
    return _faults.empty() ? timing.solution : std::nullopt;
}

void StoryProof::Verify(const Solution& solution) {
    if (const std::optional<std::string> flaw = FindFlaw(_mode, _stage, solution))
        return _faults.push_back(*flaw);
    if (_stage.index >= LessonsCount)
        return;
    for (const int delay : {7, 31, 83})
        Require(!FindFlaw(_mode, _stage, Slowed(solution, delay)), "a tutorial stage depends on timing");
    // A solution of fewer than four swipes gives a shorter span, which cannot equal the taught
    // four and so is a fault on stage 0.
    const auto opening =
        std::span(solution.swipes).first(std::min(solution.swipes.size(), TaughtSwipes.size()));
    Require(_stage.index != 0 || std::ranges::equal(opening, TaughtSwipes, {}, &TimedSwipe::gesture),
            "the solution does not begin right, up, left, down");
}

void StoryProof::CheckTiles() {
    Require(_maze.Find(Enter).size() == 1, "there must be one Enter");
    Require(!_maze.Find(Exit).empty(), "there is no Exit");
    Require(std::ranges::count(_stage.tiles, Star) == StarsCount, "there must be three stars");
    Require(_maze.Find(ColorTile).empty(), "colour tiles have no place in a story stage");
    Require(_stage.layersCount() == 1, "the prover knows only stages of one layer");
    Require(_stage.index < FirstTowerIndex || _stage.lavaSpeed > 0, "a stage of the tower needs lava");
    Require(_stage.index >= LessonsCount || _stage.lavaSpeed == 0, "a tutorial stage has no lava");
}

void StoryProof::CheckStart(Vec2i enter) {
    Require(_maze.FixedAt(enter - Vec2i{0, 1}) == Wall, "there is no wall beneath Enter");
    Require(!_maze.Threatened(enter) && !_maze.CarrierSweeping(enter), "the start is not safe");
    // Six cells: Enter, its neighbour on each side, and the three above them.
    for (const int x : {-1, 0, 1})
        for (const int y : {0, 1})
            Require(!IsSolid(_maze.DrawnAt(enter + Vec2i{x, y})),
                    FaultAt("the gates are blocked", enter + Vec2i{x, y}));
}

void StoryProof::CheckRoute() {
    Require(_route.finishes, "no route collects and then leaves");
    if (!_route.missed.empty())
        _faults.push_back(FaultAt(fmt::format("one run misses {} pickups, the first", _route.missed.size()),
                                  _route.missed.front()));
    if (_stage.lavaSpeed == 0)
        return;
    // Entering at row 20 puts the limit at row 11. It rises only once the route passes row 27, as
    // 28 - 16 = 12, and does not sink again when the route turns down. A cell on the limit itself
    // still passes.
    int lowest = _route.start.cell.y - LavaRowsBelowEnter;
    for (const Move& move : _route.moves) {
        for (const Vec2i cell : move.cells) {
            if (cell.y < lowest)
                return _faults.push_back(FaultAt("the route goes under the lava", cell));
            lowest = std::max(lowest, cell.y - LavaRowsBelowPeak);
        }
    }
}

void StoryProof::CheckFirstLesson(const StopGraph& graph) {
    Stop stop = graph.stop(0);
    for (const Gesture swipe : TaughtSwipes) {
        const std::vector<Move> dashes = DashesFrom(_maze, stop, swipe);
        // A swipe with several possible outcomes fails as surely as one that ends badly, since the
        // next swipe needs one known stop to start from.
        if (dashes.size() != 1 || dashes[0].ending != Ending::Rest ||
            dashes[0].cells.size() > LongestTaughtDash ||
            std::ranges::any_of(dashes[0].cells, [&](Vec2i cell) { return _maze.Threatened(cell); }))
            return _faults.push_back(
                FaultAt("a taught swipe is no short, safe dash from the stop", stop.cell));
        stop = dashes[0].to;
    }
    Require(graph.MovesToFinish(0) >= std::ssize(TaughtSwipes),
            "the exit can be reached before the fourth taught swipe");
}

void StoryProof::CheckSecondLesson(const StopGraph& graph) {
    const int moves = *graph.MovesToFinish(0);
    bool endangered = false;
    // If the start is 10 moves from the finish, stops with more than 4 left are looked at. A trap
    // has no distance, and an empty optional compares below every number, so deaths next to a trap
    // do not count.
    for (int index = 0; index < graph.size(); ++index)
        if (graph.MovesToFinish(index) > moves - ShieldedMoves)
            for (const StopGraph::Edge& edge : graph.EdgesFrom(index))
                endangered |= edge.move.ending == Ending::Death;
    Require(endangered, "no hazard comes while the tutorial's shield lasts");
}

void StoryProof::Require(bool holds, std::string fault) {
    if (!holds)
        _faults.push_back(std::move(fault));
}

} // namespace quillrun
