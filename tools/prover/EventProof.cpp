/*
 * Checks whether the grids of the colour, snake and gems events can be played, and plays colour
 * and gems grids in a real run. Each proof looks at the shape and the tiles first, and returns
 * early where later steps could not work. Colour layouts are then searched as graphs of stops,
 * with different enemies kept and in eight orientations, gems puzzles by a breadth-first search
 * over swipes, and snake arenas by a flood fill. The Play functions expect a grid that has passed
 * its proof. An empty list of faults means success.
 */
#include "tools/prover/EventProof.h"

#include "core/StagesGenerator/TileLegend.h"
#include "tools/harness/RunHarness.h"
#include "tools/prover/Replay.h"
#include "tools/prover/Route.h"
#include "tools/prover/TimingSearch.h"

#include <deque>

namespace quillrun {

namespace {

using enum LevelTileType;
using namespace TileKinds;

// Four turns, each plain and mirrored. Half the number is the turns and the remainder the
// mirroring: 5 is two turns and mirrored.
constexpr int OrientationsCount = 8;

/// The floor's, inside the border.
constexpr int LargestColorFloor = 10;
/// A colour run keeps this many of a layout's enemies, whichever the seed picks.
constexpr int KeptEnemies = 4;
/// Beyond so many ways of keeping them, every so many is tried.
constexpr std::size_t MostEnemyChoices = 70;

constexpr int SnakeArenaWidth = 13;
constexpr int LowestSnakeArena = 17;
constexpr int HighestSnakeArena = 21;
constexpr Vec2i SnakeStart = {6, 1};
constexpr int LongestSnake = 110;

constexpr int LargestGemsSide = 13;
constexpr int MostGemsSwipes = 40;
constexpr std::size_t MostGemsStates = 400'000;

// Notes the fault and goes on, so one proof can list several. A caller whose next step relies on
// the rule has to look at the list itself.
void Require(Faults& faults, bool holds, std::string fault) {
    if (!holds)
        faults.push_back(std::move(fault));
}

/// The size, the layers and the lava, which every event grid shares.
void CheckShape(const StageInfo& stage, int largestWidth, int largestHeight, Faults& faults) {
    // Three is the smallest side that leaves a cell inside the border.
    Require(faults,
            stage.width >= 3 && stage.height >= 3 && stage.width <= largestWidth &&
                stage.height <= largestHeight,
            fmt::format("the grid must be at most {} wide and {} high", largestWidth, largestHeight));
    Require(faults, stage.layersCount() == 1, "an event's grid has one layer");
    Require(faults, stage.lavaSpeed == 0, "an event's grid has no lava");
}

/// Cells that only story and arcade runs give a meaning to.
void CheckNoPaths(const Maze& maze, Faults& faults) {
    // Returns at the first such cell, so a grid full of coins gives one fault.
    for (const Vec2i cell : maze.Find([](auto tile) { return tile == Coin || tile == LevelTileType::Dot; }))
        return faults.push_back(FaultAt("an event's grid has no coins or dots", cell));
}

// `turns` is an index from 0 to 3. The words follow the order in Oriented: the turns, then the
// mirroring.
std::string OrientationName(int turns, bool flipped) {
    constexpr std::array<std::string_view, 4> Turns = {"as drawn", "turned once", "turned twice",
                                                       "turned three times"};
    return fmt::format("{}{}", Turns[turns], flipped ? " and mirrored" : "");
}

/// Every way to keep `count` of the enemies, or an even spread of them when there are too many.
std::vector<std::vector<int>> EnemyChoices(int enemies, int count) {
    std::vector<std::vector<int>> choices;
    std::vector<int> chosen;
    // Picks in rising order, so each set comes up once: four of five enemies give 0123, 0124,
    // 0134, 0234 and 1234. A count of 0 gives one empty choice, but a count above the number of
    // enemies gives none, so the callers clamp it.
    const std::function<void(int)> choose = [&](int next) {
        if (std::ssize(chosen) == count)
            return choices.push_back(chosen);
        for (int enemy = next; enemy < enemies; ++enemy) {
            chosen.push_back(enemy);
            choose(enemy + 1);
            chosen.pop_back();
        }
    };
    choose(0);
    if (choices.size() <= MostEnemyChoices)
        return choices;
    std::vector<std::vector<int>> spread;
    // The step is always more than the exact quotient, so the spread stays within the limit: four
    // of nine enemies give 126 choices, the step is 126 / 70 + 1 = 2, and 63 remain. Four of eight
    // give exactly 70, which are all returned above.
    for (std::size_t index = 0; index < choices.size(); index += choices.size() / MostEnemyChoices + 1)
        spread.push_back(choices[index]);
    return spread;
}

/// As a colour run keeps some enemies: a bat that goes leaves a colour tile, any other enemy its wall.
StageInfo KeepingEnemies(StageInfo stage, const std::vector<int>& enemyCells, const std::vector<int>& kept) {
    std::vector<LevelTileType> tiles = stage.tiles.ToVector();
    // `enemyCells` holds tile indices, while `kept` holds places in that list and not tiles.
    for (int number = 0; number < std::ssize(enemyCells); ++number) {
        LevelTileType& tile = tiles[enemyCells[number]];
        if (std::ranges::find(kept, number) == kept.end())
            tile = StageInfo::GetEnemyType(tile) == EnemyType::Flying ? ColorTile : Wall;
    }
    stage.tiles = std::move(tiles);
    return stage;
}

// Proves one choice of enemies in one orientation. The start is the first colour tile found in
// this very grid, so it may be another tile when the layout is turned.
Faults ProveColorVariant(const StageInfo& layout) {
    const Maze maze(layout);
    Faults faults;
    // The cell under a bat has to be painted as well.
    const std::vector<Vec2i> tiles =
        maze.Find([](auto tile) { return tile == ColorTile || BatFacing(tile); });
    const std::vector<Vec2i> starts = maze.Find(ColorTile);
    if (starts.empty())
        return {"there is no colour tile to start on"};
    const Stop start{starts.front()};
    if (maze.Threatened(start.cell))
        return {FaultAt("the start is not safe", start.cell)};
    // The tiles painted from all stops are put together below, which speaks for a single run only
    // if the hero can come back from one branch to take another. So the goal given to the graph is
    // a rest on the start.
    const StopGraph graph(maze, start,
                          [&](const Move& move) { return move.ending == Ending::Rest && move.to == start; });
    CheckMoves(maze, graph, faults);
    // Only a dash that ends in a rest paints; one that ends otherwise adds none of its cells. The
    // start counts as painted without a dash.
    std::set<Vec2i> painted{start.cell};
    for (int index = 0; index < graph.size(); ++index)
        for (const StopGraph::Edge& edge : graph.EdgesFrom(index))
            if (edge.move.ending == Ending::Rest)
                painted.insert(edge.move.cells.begin(), edge.move.cells.end());
    for (const Vec2i cell : tiles)
        if (!painted.contains(cell))
            return faults.push_back(FaultAt("no safe dash paints the tile", cell)), faults;
    return faults;
}

using Gems = std::vector<std::pair<Vec2i, bool>>;

/// Where the gems come to rest after a swipe, all sliding at once and packing against what stops them, and
/// without those that the hero has collected. Nothing when a bad gem reaches the hero.
std::optional<Gems> Slide(const Maze& maze, Vec2i hero, Gems gems, Vec2i step) {
    // The gem farthest along the swipe slides first, so that those behind it pack against its
    // resting place. With a swipe to the right and a wall at column 7, gems at 3 and 5 come to
    // rest at 5 and 6. Gems that tie are in different lines and cannot block each other.
    std::ranges::sort(gems, std::greater<>(),
                      [&](const auto& gem) { return gem.first.x * step.x + gem.first.y * step.y; });
    std::set<Vec2i> settled;
    Gems after;
    for (const auto& [cell, bad] : gems) {
        Vec2i at = cell;
        bool collected = false;
        // Ends only at something solid, a settled gem or the hero, so the maze must be closed.
        for (Vec2i next = at + step; !IsSolid(maze.FixedAt(next)) && !settled.contains(next); next += step) {
            at = next;
            if (at == hero) {
                if (bad)
                    return std::nullopt;
                collected = true;
                break;
            }
        }
        // A collected gem is not settled, so the gem behind it slides on to the hero too: a bad
        // one right behind a good one still loses.
        if (!collected) {
            settled.insert(at);
            after.emplace_back(at, bad);
        }
    }
    // The sliding order depends on the swipe. Sorted by cell, the same position is the same key in
    // `seen`, however it was reached.
    std::ranges::sort(after);
    return after;
}

/// Answers the fewest swipes that collect every good gem; nothing when no swipes do.
std::optional<std::vector<Gesture>> SolveGems(const Maze& maze) {
    // Takes the Enter without a test, so the caller must have made sure that there is one. The
    // hero stays on it for the whole search.
    const Vec2i hero = maze.Find(Enter).front();
    Gems gems;
    for (const Vec2i cell : maze.Find([](auto tile) { return tile == GemGood || tile == GemBad; }))
        gems.emplace_back(cell, maze.DrawnAt(cell) == GemBad);
    std::ranges::sort(gems);
    // Each state that has been reached, with the state and the swipe that it was reached from.
    std::map<Gems, std::pair<Gems, Gesture>> seen{{gems, {gems, Gesture::None}}};
    // States leave the queue in order of their swipes, so the first one without a good gem took
    // the fewest.
    std::deque<std::pair<Gems, int>> queue{{gems, 0}};
    while (!queue.empty() && seen.size() < MostGemsStates) {
        // Copied, because pop_front destroys the entry.
        const auto [state, swipes] = queue.front();
        queue.pop_front();
        if (std::ranges::none_of(state, [](const auto& gem) { return !gem.second; })) {
            std::vector<Gesture> solution;
            // Follows the states back to the first one, putting each swipe in front of those
            // already found. A state enters `seen` once, from an earlier one, so the walk cannot
            // go round in circles.
            for (Gems at = state; at != gems; at = seen.at(at).first)
                solution.insert(solution.begin(), seen.at(at).second);
            return solution;
        }
        // A state at the limit has still been tested for a win above; only further swipes from it
        // are left out.
        if (swipes == MostGemsSwipes)
            continue;
        for (const Gesture swipe : Swipes)
            if (std::optional<Gems> after = Slide(maze, hero, state, StepOf(swipe));
                after && seen.emplace(*after, std::pair(state, swipe)).second)
                queue.emplace_back(std::move(*after), swipes + 1);
    }
    // Also reached when one of the limits stops the search, which the caller cannot tell from a
    // puzzle without a solution.
    return std::nullopt;
}

} // namespace

// Turns first and mirrors after; with one or three turns, the other order would give another grid.
// The proofs, the plays and the names in the faults all rely on this order.
StageInfo Oriented(StageInfo stage, int turns, bool flipped) {
    for (int turn = 0; turn < turns; ++turn)
        stage.RotateCW();
    if (flipped)
        stage.FlipHorizontal();
    return stage;
}

Faults ProveColorLayout(const StageInfo& layout) {
    Faults faults;
    CheckShape(layout, LargestColorFloor + 2, LargestColorFloor + 2, faults);
    if (!faults.empty())
        return faults;
    const Maze maze(layout);
    // The box starts inside out, so the first floor cell sets both corners. Floor in columns 1 to
    // 10 gives a difference of 9 and passes, while 0 to 10 gives 10 and fails. With no floor the
    // differences are negative and pass here.
    Vec2i low = {layout.width, layout.height};
    Vec2i high = {-1, -1};
    for (const Vec2i cell : maze.Find([](auto tile) { return !IsSolid(tile); })) {
        low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
        high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
    }
    Require(faults, high.x - low.x < LargestColorFloor && high.y - low.y < LargestColorFloor,
            fmt::format("a colour layout's floor fits within {0} by {0}", LargestColorFloor));
    CheckNoPaths(maze, faults);
    CheckClosed(maze, faults);
    for (const Vec2i cell : maze.Find([](auto tile) { return tile == Enter || PlatformFacing(tile); }))
        return faults.push_back(FaultAt("a colour layout has no Enter and no platforms", cell)), faults;
    for (const Vec2i cell :
         maze.Find([](auto tile) { return !IsSolid(tile) && tile != ColorTile && !BatFacing(tile); }))
        return faults.push_back(FaultAt("all floor of a colour layout is ColorTile", cell)), faults;
    if (!faults.empty())
        return faults;

    std::vector<int> enemyCells;
    for (int index = 0; index < static_cast<int>(layout.tiles.size()); ++index)
        if (StageInfo::GetEnemyType(layout.tiles[index]) != EnemyType::None)
            enemyCells.push_back(index);
    // With four enemies or fewer, this leaves the one choice that keeps them all.
    const auto choices =
        EnemyChoices(std::ssize(enemyCells), std::min<int>(KeptEnemies, std::ssize(enemyCells)));
    // At most 70 choices in eight orientations, so 560 proofs. The first variant with faults ends
    // the search, and all its faults are reported.
    for (const std::vector<int>& kept : choices) {
        const StageInfo keeping = KeepingEnemies(layout, enemyCells, kept);
        for (int orientation = 0; orientation < OrientationsCount; ++orientation) {
            const int turns = orientation / 2;
            const bool flipped = orientation % 2 == 1;
            Faults variant = ProveColorVariant(Oriented(keeping, turns, flipped));
            if (variant.empty())
                continue;
            std::string keptCells;
            // Counted in the layout as drawn, whatever the orientation: in a grid 12 wide, tile 27
            // is column 3 of row 2 and reads 203. Cells named by the fault itself belong to the
            // turned grid.
            for (const int number : kept)
                keptCells += fmt::format(" {}", enemyCells[number] % layout.width +
                                                    enemyCells[number] / layout.width * 100);
            for (std::string& fault : variant)
                faults.push_back(fmt::format("{}, keeping the enemies at{} (column + 100 x row): {}",
                                             OrientationName(turns, flipped), keptCells, fault));
            return faults;
        }
    }
    return faults;
}

// Plays only the first choice, which keeps the enemies with the lowest tile indices. The layout
// must have passed ProveColorLayout, for the start is taken without a test.
Faults PlayColorLayout(const StageInfo& layout) {
    std::vector<int> enemyCells;
    for (int index = 0; index < static_cast<int>(layout.tiles.size()); ++index)
        if (StageInfo::GetEnemyType(layout.tiles[index]) != EnemyType::None)
            enemyCells.push_back(index);
    const std::vector<int> kept =
        EnemyChoices(std::ssize(enemyCells), std::min<int>(KeptEnemies, std::ssize(enemyCells))).front();
    // Two orientations that between them turn every way of moving into another.
    for (const auto& [turns, flipped] : {std::pair(0, false), std::pair(1, true)}) {
        const StageInfo stage = Oriented(KeepingEnemies(layout, enemyCells, kept), turns, flipped);
        const Maze maze(stage);
        const std::vector<Vec2i> tiles =
            maze.Find([](auto tile) { return tile == ColorTile || BatFacing(tile); });
        // No move counts as the goal here; the route is asked for by the tiles that it has to
        // cover.
        const StopGraph graph(maze, {maze.Find(ColorTile).front()}, [](const Move&) { return false; });
        const Route route = FindRoute(graph, tiles);
        // A colour run is played live, so its timing need hold only on the one seed.
        const Timing timing = FindTiming(GameplayType::Color, stage, maze, route);
        if (!timing.solution)
            return {fmt::format("in play, {}, {}", OrientationName(turns, flipped),
                                FaultAt("no timing gets the hero past the stop", timing.stuckAt))};
        // The route and its timing belong to the turned grid, so the run gets that grid and not
        // the layout as drawn.
        RunHarness harness(GameplayType::Color, stage);
        Replay(harness, *timing.solution);
        if (!harness.completed())
            return {fmt::format("in play, {}, the route leaves tiles unpainted",
                                OrientationName(turns, flipped))};
    }
    return {};
}

// Unlike the other two events, an arena is proved only as drawn, and by its connected room, not by
// a search for moves.
Faults ProveSnakeArena(const StageInfo& arena) {
    Faults faults;
    CheckShape(arena, SnakeArenaWidth, HighestSnakeArena, faults);
    Require(faults, arena.width == SnakeArenaWidth && arena.height >= LowestSnakeArena,
            fmt::format("a snake arena is {} wide and {} to {} high", SnakeArenaWidth, LowestSnakeArena,
                        HighestSnakeArena));
    if (!faults.empty())
        return faults;
    const Maze maze(arena);
    CheckClosed(maze, faults);
    for (const Vec2i cell : maze.Find([](auto tile) { return tile != Wall && tile != SnakeFood; }))
        return faults.push_back(FaultAt("a snake arena holds only walls and SnakeFood", cell)), faults;
    for (const Vec2i cell : {SnakeStart, SnakeStart + Vec2i{0, 1}})
        Require(faults, maze.DrawnAt(cell) == SnakeFood, FaultAt("the snake starts here, heading up", cell));

    const std::vector<Vec2i> open = maze.Find(SnakeFood);
    // A flood fill over the food tiles. Inserting a cell marks it as soon as it is queued, so none
    // is queued twice. The order of visits does not matter, so a vector used as a stack will do.
    std::set<Vec2i> reached{SnakeStart};
    for (std::vector<Vec2i> next{SnakeStart}; !next.empty();) {
        const Vec2i cell = next.back();
        next.pop_back();
        for (const Gesture swipe : Swipes)
            if (const Vec2i other = cell + StepOf(swipe);
                maze.DrawnAt(other) == SnakeFood && reached.insert(other).second)
                next.push_back(other);
    }
    for (const Vec2i cell : open)
        if (!reached.contains(cell))
            return faults.push_back(FaultAt("the snake cannot reach this part of the arena", cell)), faults;
    // At least 111 tiles must be free. The lowest arena has 11 by 15 = 165 cells inside its
    // border, so walls may take up to 54 of them.
    Require(faults, std::ssize(open) > LongestSnake,
            fmt::format("a snake of {} has no room in {} free tiles", LongestSnake, open.size()));
    return faults;
}

// The first orientation sets the number of swipes, and the others must match it, because turning
// or mirroring the grid only renames the swipes. A fault ends the loop, and the orientations after
// it get no solution.
GemsProof ProveGemsPuzzle(const StageInfo& puzzle) {
    GemsProof proof;
    Faults& faults = proof.faults;
    CheckShape(puzzle, LargestGemsSide, LargestGemsSide, faults);
    if (!faults.empty())
        return proof;
    const Maze maze(puzzle);
    CheckNoPaths(maze, faults);
    CheckClosed(maze, faults);
    Require(faults, maze.Find(Enter).size() == 1, "there must be one Enter");
    Require(faults, !maze.Find(GemGood).empty(), "there is no good gem to collect");
    for (const Vec2i cell : maze.Find([](auto tile) {
             return tile != Wall && tile != None && tile != Enter && tile != GemGood && tile != GemBad;
         }))
        return faults.push_back(FaultAt("a gems puzzle holds only walls, gems and the Enter", cell)), proof;
    // SolveGems needs the Enter and a closed maze, so it must not run on a puzzle with faults.
    if (!faults.empty())
        return proof;
    for (int orientation = 0; orientation < OrientationsCount; ++orientation) {
        const int turns = orientation / 2;
        const bool flipped = orientation % 2 == 1;
        // Solved anew in each orientation, so that each stored solution fits the grid that
        // PlayGemsPuzzle builds for the same number.
        const std::optional<std::vector<Gesture>> solution =
            SolveGems(Maze(Oriented(puzzle, turns, flipped)));
        const std::optional<int> swipes =
            solution ? std::optional(static_cast<int>(solution->size())) : std::nullopt;
        if (!swipes) {
            faults.push_back(
                fmt::format("{}, no swipes collect every good gem without a bad one reaching the hero",
                            OrientationName(turns, flipped)));
            break;
        }
        if (orientation > 0 && *swipes != proof.swipes) {
            faults.push_back(fmt::format("{}, the puzzle takes {} swipes, not {}",
                                         OrientationName(turns, flipped), *swipes, proof.swipes));
            break;
        }
        proof.swipes = *swipes;
        proof.solutions[orientation] = *solution;
    }
    return proof;
}

// Takes a proof without faults, since only that one holds a solution for each orientation.
Faults PlayGemsPuzzle(const StageInfo& puzzle, const GemsProof& proof) {
    // The index is the Gesture. Capital letters make the harness wait after each swipe until the
    // gems are at rest, as Slide assumes: right and then up becomes "R U ".
    constexpr std::array<std::string_view, 5> Letters = {"", "U", "L", "R", "D"};
    for (int orientation = 0; orientation < OrientationsCount; ++orientation) {
        std::string moves;
        for (const Gesture swipe : proof.solutions[orientation])
            moves += fmt::format("{} ", Letters[static_cast<std::size_t>(swipe)]);
        const StageInfo oriented = Oriented(puzzle, orientation / 2, orientation % 2 == 1);
        RunHarness harness(GameplayType::Gems, oriented);
        harness.Play(moves);
        if (!harness.completed() || !harness.run().playerAlive())
            return {fmt::format("{}, the swipes \"{}\" do not win in play",
                                OrientationName(orientation / 2, orientation % 2 == 1), moves)};
    }
    return {};
}

} // namespace quillrun
