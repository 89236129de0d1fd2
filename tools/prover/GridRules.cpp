/*
 * Turns a maze and its graph of stops into a list of worded faults. CheckClosed and
 * CheckMechanisms need only the maze: one looks at the border, the other at the drawn tiles that
 * are neither wall nor empty, and then at the carriers, by the rules for rotors or for platforms.
 * CheckMoves needs the graph as well, and walks its stops and their edges. The checks add to the
 * caller's list and keep what it holds, so they can share one.
 */
#include "tools/prover/GridRules.h"

namespace quillrun {

namespace {

using enum LevelTileType;
using namespace TileKinds;

// Several stops can share a cell and differ in switches or gates, so a fault whose whole text is
// already listed is dropped. The text names the cell, so one problem in two cells still gives two
// entries.
void Report(Faults& faults, std::string_view problem, Vec2i cell) {
    if (std::string fault = FaultAt(problem, cell); std::ranges::find(faults, fault) == faults.end())
        faults.push_back(std::move(fault));
}

/// How far beyond a rotor's farthest part its rider swings, and the corners of that part.
constexpr float RiderReach = 1;
// Just short of RiderReach. With a radius of 2, a cell 3 away in a straight line is in the rider's
// circle (3 <= 3) and must be free of foreign solid tiles, yet the hero may stop there, as 3 <=
// 2.99 fails.
constexpr float CornerReach = 0.99f;

bool InCircle(const Carrier& carrier, Vec2i cell, float reach) {
    return carrier.turns() && (cell - carrier.origin).ToVec2().length() <= carrier.radius() + reach;
}

/// The one cell of that code, when it shares a row or a column with `from`.
std::optional<Vec2i> PartnerInLine(const Maze& maze, Vec2i from, LevelTileType partner) {
    const std::vector<Vec2i> cells = maze.Find(partner);
    // Two cells of the code answer nothing, just as none does, since neither could be called the
    // partner.
    return cells.size() == 1 && StepTowards(from, cells[0]) ? std::optional(cells[0]) : std::nullopt;
}

bool SeesTrigger(const Maze& maze, Vec2i ball, int group) {
    const std::optional<Vec2i> trigger = PartnerInLine(maze, ball, InGroup(LightBallTrigger1, group));
    if (!trigger)
        return false;
    // The partner is known to lie in line, so the step has a value and the walk arrives at the
    // trigger. Parts of carriers are not fixed tiles and do not break the line.
    for (Vec2i cell = ball; cell != *trigger; cell += *StepTowards(ball, *trigger))
        if (IsSolid(maze.FixedAt(cell)))
            return false;
    return true;
}

void CheckTile(const Maze& maze, Vec2i cell, Faults& faults) {
    const LevelTileType tile = maze.DrawnAt(cell);
    if (PortalPair(tile) && !maze.PairedPortal(cell))
        Report(faults, "a portal is not one of two", cell);
    // A carrier's parts are missing from the fixed tiles, so the two readings differ where a rotor
    // carries the tile. PairedPortal answers with drawn cells, which no longer hold once the rotor
    // turns.
    if ((PortalPair(tile) || tile == Exit) && maze.FixedAt(cell) != tile)
        Report(faults, "the prover cannot follow a portal or an exit on a rotor", cell);
    // Dash::Enter turns a dash without asking from which side it came, so both cells behind the
    // trampoline must be solid. For a facing of (1, -1) they lie at (-1, 0) and (0, 1) from it.
    if (const std::optional<Vec2i> facing = TrampolineFacing(tile))
        if (!IsSolid(maze.DrawnAt(cell - Vec2i{facing->x, 0})) ||
            !IsSolid(maze.DrawnAt(cell - Vec2i{0, facing->y})))
            Report(faults, "a trampoline is open at the back", cell);
    if (const std::optional<int> ball = GroupOf(tile, LightBall1); ball && !SeesTrigger(maze, cell, *ball))
        Report(faults, "a light ball has no trigger in clear line", cell);
    if (const std::optional<int> snake = GroupOf(tile, SnakeEnter1))
        if (!PartnerInLine(maze, cell, InGroup(SnakeExit1, *snake)) ||
            maze.Find(InGroup(SnakeTrigger1, *snake)).size() != 1)
            Report(faults, "a wall snake lacks its trigger, or an exit in line", cell);
}

void CheckRotor(const Maze& maze, const Carrier& rotor, Faults& faults) {
    // Rounding down loses no cell, as offsets are whole: a radius of 2.24 gives a reach of 3, and
    // the circle ends at 3.24.
    const int reach = static_cast<int>(rotor.radius()) + 1;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const Vec2i cell = rotor.origin + Vec2i{x, y};
            // The rotor's own parts may fill its circle, but solid parts of another carrier may
            // not, since the drawn tile counts. Outside the grid reads as Wall, so a rotor too
            // near the edge fails too.
            if (InCircle(rotor, cell, RiderReach) && !rotor.parts.contains({x, y}) &&
                IsSolid(maze.DrawnAt(cell)))
                return Report(faults, "a rotor has no free circle", rotor.origin);
        }
    }
}

/// A run builds a platform from all the bricks in its bounding box, whoever's they are.
void CheckPlatform(const Maze& maze, const Carrier& platform, Faults& faults) {
    Vec2i low;
    Vec2i high;
    for (const auto& [offset, tile] : platform.parts) {
        low = {std::min(low.x, offset.x), std::min(low.y, offset.y)};
        high = {std::max(high.x, offset.x), std::max(high.y, offset.y)};
    }
    // Parts at (0, 0), (1, 0) and (1, 1) leave (0, 1) open in their box, and a brick of any
    // platform drawn there is the fault.
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x)
            if (!platform.parts.contains({x, y}) &&
                PlatformFacing(maze.DrawnAt(platform.origin + Vec2i{x, y})))
                return Report(faults, "the boxes of two platforms overlap", platform.origin);
}

/// After a death there, the checkpoint would lie on the far side of the new wall.
void CheckCloseBricks(const Maze& maze, const Move& move, Faults& faults) {
    const auto brick =
        std::ranges::find(move.cells, CloseBrick, [&](Vec2i cell) { return maze.FixedAt(cell); });
    // The cells stand in the order in which they are entered, so the search for threats begins at
    // the brick, its own cell included. A death ends the dash, so it cannot come before the brick.
    if (brick != move.cells.end() &&
        (move.ending == Ending::Death ||
         std::any_of(brick, move.cells.end(), [&](Vec2i cell) { return maze.Threatened(cell); })))
        Report(faults, "a hazard follows the close brick", *brick);
}

} // namespace

std::string FaultAt(std::string_view problem, Vec2i cell) {
    return fmt::format("{} at column {}, row {}", problem, cell.x, cell.y);
}

void CheckClosed(const Maze& maze, Faults& faults) {
    // One step along the diagonal leaves the grid only from the outermost rows and columns. In a
    // grid 10 wide, column 0 leads to -1 and column 9 to 10.
    for (const Vec2i cell : maze.Find([](auto tile) { return !IsSolid(tile); }))
        if (!maze.Contains(cell - Vec2i{1, 1}) || !maze.Contains(cell + Vec2i{1, 1}))
            Report(faults, "the border is open", cell);
}

void CheckMechanisms(const Maze& maze, Faults& faults) {
    for (const Vec2i cell : maze.Find([](auto tile) { return tile != Wall && tile != None; }))
        CheckTile(maze, cell, faults);
    for (const Carrier& carrier : maze.carriers())
        carrier.turns() ? CheckRotor(maze, carrier, faults) : CheckPlatform(maze, carrier, faults);
}

void CheckMoves(const Maze& maze, const StopGraph& graph, Faults& faults) {
    // When no finish can be reached from stop 0, this is the one fault added, and the stops are
    // not looked at singly.
    if (!graph.MovesToFinish(0))
        return faults.push_back("there is no way out");
    for (int index = 0; index < graph.size(); ++index) {
        const Stop& stop = graph.stop(index);
        if (!graph.MovesToFinish(index))
            Report(faults, "the hero is trapped", stop.cell);
        // A stop on a carrier is exempt, because a rotor's rider has its place within the circle.
        if (!stop.carrier && std::ranges::any_of(maze.carriers(), [&](auto& carrier) {
                return InCircle(carrier, stop.cell, CornerReach);
            }))
            Report(faults, "the hero can stop in a rotor's circle", stop.cell);
        for (const auto& [move, target, finishes] : graph.EdgesFrom(index)) {
            CheckCloseBricks(maze, move, faults);
            if (move.ending == Ending::Never)
                Report(faults, "a dash never ends from the stop", stop.cell);
            // A switch wall, a close brick or a timer wall behind the exit is a fault, and so is a
            // carrier's part, which reads as None here. An exit at the very edge passes, as
            // outside reads as Wall.
            if (maze.FixedAt(move.to.cell) == Exit && maze.FixedAt(move.to.cell + move.heading) != Wall)
                Report(faults, "no plain wall lies beyond the exit", move.to.cell);
        }
    }
}

} // namespace quillrun
