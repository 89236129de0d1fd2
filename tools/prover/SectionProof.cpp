/*
 * Proves that a section of an endless run can be laid and passed, and collects in _faults a text
 * for what speaks against it. The constructor checks the tiles, edges and role of the section as
 * drawn, then follows the hero's dashes through stop graphs in up to six changed copies, and goes
 * no further once a stage of this has found a fault. Play comes afterwards and does nothing if
 * there are faults. Otherwise it sets the section into a small stage, finds a route and its
 * timing, and has them replayed in a real run.
 */
#include "tools/prover/SectionProof.h"

#include "core/StagesGenerator/TileLegend.h"
#include "tools/prover/Replay.h"
#include "tools/prover/TimingSearch.h"

namespace quillrun {

namespace {

using enum LevelTileType;
using namespace TileKinds;

constexpr int MiddleColumn = SectionWidth / 2;
/// A trap is often many stops: the first few show where it is.
constexpr std::size_t MostFaults = 3;
constexpr int HallRows = 8;
/// A zone start has to stop the hero who lands from the flight while it is still on the screen.
constexpr int LowestZoneStartStop = 1;
constexpr int HighestZoneStartStop = 6;
/// The Pipe zone's lanes, and the stop at the end of its entry corridor.
constexpr int FirstLane = 5;
constexpr int LastLane = 7;
constexpr int PipeEntryRow = 3;
constexpr int OtherEntryRow = 6;
constexpr int PipeEntryStop = 7;

/// The places, in the lists of their types, of the sections with a role of their own.
namespace Role {
constexpr int Entry = 0;
constexpr int Exit = 1;
/// The Pipe zone's piece after its entry and before its exit.
constexpr int PlainPipe = 2;
} // namespace Role

bool IsBonusZone(SectionType type) {
    return type == SectionType::BonusRun || type == SectionType::BonusPipes ||
           type == SectionType::BonusSnakes;
}

/// What the endless runs build no object for, or what has no place in them.
bool IsForbidden(LevelTileType tile) {
    // Enter and Exit are ruled out here, so those that AsStage adds are the only ones in its
    // stage, and PlayVariant can take the first Enter that it finds.
    return tile == RotationCW || tile == RotationCCW || tile == WallSwitcher || tile == WallSwitchOn ||
           tile == WallSwitchOff || IsMonkeysTrigger(tile) || GroupOf(tile, SnakeEnter1) ||
           GroupOf(tile, SnakeExit1) || GroupOf(tile, SnakeTrigger1) || tile == Enter || tile == Exit ||
           tile == Star;
}

/// As a run lays a section the other way round: unlike a flipped stage, platforms and teeth turn too.
StageInfo Mirrored(StageInfo section) {
    section.FlipHorizontal();
    std::vector<LevelTileType> tiles = section.tiles.ToVector();
    for (LevelTileType& tile : tiles) {
        // Each tile is judged once, by its old value, so a PlatformLeft that has become a
        // PlatformRight is not turned back.
        switch (tile) {
        case PlatformLeft: tile = PlatformRight; break;
        case PlatformRight: tile = PlatformLeft; break;
        case BonusTeethLeft: tile = BonusTeethRight; break;
        case BonusTeethRight: tile = BonusTeethLeft; break;
        default: break;
        }
    }
    section.tiles = std::move(tiles);
    return section;
}

/// As a run lays a section whose enemies are taken out.
StageInfo WithoutEnemies(StageInfo section) {
    std::vector<LevelTileType> tiles = section.tiles.ToVector();
    // An enemy that sits in a wall leaves wall behind, since a gap there would change where dashes
    // stop. The others leave an empty cell.
    for (LevelTileType& tile : tiles)
        if (const EnemyType enemy = StageInfo::GetEnemyType(tile); enemy != EnemyType::None)
            tile = enemy == EnemyType::InWall ? Wall : None;
    section.tiles = std::move(tiles);
    return section;
}

/// Boss runs clear the ice.
StageInfo WithoutIce(StageInfo section) {
    section.RemoveTilesOfType(Ice);
    return section;
}

// Rows count upwards, so the way out is a dash that heads up and ends in the top row or beyond it.
// Leaving through a side or the bottom does not count.
bool LeavesAtTop(const Maze& maze, const Move& move) {
    return move.ending == Ending::Outside && move.heading == Vec2i{0, 1} &&
           move.to.cell.y >= maze.stage().height - 1;
}

bool TakesZoneExit(const Maze& maze, const Move& move) {
    return move.ending == Ending::Exit && maze.FixedAt(move.to.cell) == ZoneExit;
}

/// A wall whose eight neighbours are walls gets no object in a run, and so nothing that a ray could hit.
bool IsEnclosed(const StageInfo& section, Vec2i cell) {
    const auto isWall = [&](Vec2i other) {
        // Columns beyond the sides count as wall, so for a cell in column 0 the three neighbours
        // in column -1 are no gap.
        if (other.x < 0 || other.x >= section.width)
            return true;
        // Beyond the top and the bottom, only the side columns go on as wall.
        if (other.y < 0 || other.y >= section.height)
            return (cell.x == 0 || cell.x == section.width - 1) && other.x == cell.x;
        const LevelTileType tile = section.TileAt(other.x, other.y);
        return tile == Wall || tile == WallEmpty || tile == Spikes || tile == MSpikes || tile == BonusWall;
    };
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            if ((x != 0 || y != 0) && !isWall(cell + Vec2i{x, y}))
                return false;
    return true;
}

/// The section between a start below and an exit above, so that a whole-stage run can play it. Its rows lie
/// this many higher in the stage.
constexpr int RowsBelowSection = 3;

// The rows are added from the bottom up. Section row r becomes stage row r + 3, and a section of
// 20 rows gives a stage of 25: three rows below it and two above.
StageInfo AsStage(const StageInfo& section) {
    std::vector<LevelTileType> tiles;
    const auto addRow = [&](std::string_view row) {
        for (const char code : row)
            tiles.push_back(code == '#'   ? Wall
                            : code == 'S' ? Enter
                            : code == 'E' ? LevelTileType::Exit
                                          : None);
    };
    addRow("#############");
    addRow("#####-S-#####");
    addRow("#####---#####");
    for (LevelTileType tile : section.tiles.ToVector())
        tiles.push_back(tile == BonusDoor ? Wall : tile);
    addRow("######E######");
    addRow("#############");
    return {
        .width = SectionWidth, .height = section.height + RowsBelowSection + 2, .tiles = std::move(tiles)};
}

} // namespace

SectionProof::SectionProof(const StageInfo& section, SectionType type, int number)
    : _section(section), _type(type), _number(number) {
    // CheckEdges reads the columns from 0 to 12 and so has to wait until CheckTiles has confirmed
    // the size. CheckEdges and CheckRoles may both report, since neither reads what the other
    // finds, but the variants are tried only on a section that passes both.
    CheckTiles();
    if (!_faults.empty())
        return;
    CheckEdges();
    CheckRoles();
    if (!_faults.empty())
        return;
    // The first variant to fail tells enough.
    const std::array<std::pair<StageInfo, std::string_view>, 6> variants = {{
        {_section, ""},
        {Mirrored(_section), "mirrored, "},
        {WithoutEnemies(_section), "without enemies, "},
        {Mirrored(WithoutEnemies(_section)), "mirrored without enemies, "},
        {WithoutIce(_section), "without ice, "},
        {Mirrored(WithoutIce(_section)), "mirrored without ice, "},
    }};
    // The name is more than a label: CheckVariant takes one that starts with "mirrored" as the
    // sign that the section is turned round.
    for (const auto& [variant, name] : variants)
        if (CheckVariant(variant, name); !_faults.empty())
            return;
}

bool SectionProof::isBonusEntry() const {
    return IsBonusZone(_type) && _number == Role::Entry;
}

void SectionProof::CheckTiles() {
    Require(_section.width == SectionWidth && _section.height > 0 && _section.height <= MaxSectionHeight,
            fmt::format("a section is {} wide and at most {} high", SectionWidth, MaxSectionHeight));
    Require(_section.layersCount() == 1, "a section has one layer");
    Require(_section.lavaSpeed == 0, "a section has no lava");
    if (!_faults.empty())
        return;
    const Maze maze(_section);
    for (const Vec2i cell : maze.Find(IsForbidden))
        return _faults.push_back(
            FaultAt(fmt::format("endless runs cannot build {}", ToString(maze.DrawnAt(cell))), cell));
    if (_type == SectionType::BonusSnakes)
        for (const Vec2i cell : maze.Find([](auto tile) {
                 return PortalPair(tile) || TrampolineFacing(tile) || PlatformFacing(tile);
             }))
            return _faults.push_back(
                FaultAt("the chasing snake's zone has no portals, trampolines or platforms", cell));
}

void SectionProof::CheckEdges() {
    const int top = _section.height - 1;
    const auto solid = [&](int column, int row) { return IsSolid(_section.TileAt(column, row)); };
    // The one cell in the side columns that need not be wall. For a door section it is the lowest
    // BonusDoor in them; for a bonus zone's entry it is column 0, in row 3 when the hero runs and
    // in row 6 otherwise. Without such a cell the comparison below is false throughout, and both
    // columns must be wall from end to end.
    const std::optional<Vec2i> door = [&]() -> std::optional<Vec2i> {
        if (_type == SectionType::BonusEnter)
            for (int row = 0; row < _section.height; ++row)
                for (const int column : {0, SectionWidth - 1})
                    if (_section.TileAt(column, row) == BonusDoor)
                        return Vec2i{column, row};
        if (isBonusEntry())
            return Vec2i{0, runs() ? PipeEntryRow : OtherEntryRow};
        return std::nullopt;
    }();
    for (int row = 0; row < _section.height; ++row) {
        for (const int column : {0, SectionWidth - 1}) {
            const LevelTileType tile = _section.TileAt(column, row);
            const bool opening = door == Vec2i{column, row};
            if (!opening && tile != Wall)
                return _faults.push_back(FaultAt("the side columns must be wall", {column, row}));
            if (opening && isBonusEntry() && solid(column, row))
                return _faults.push_back(FaultAt("the bonus zone's entry must be open here", {column, row}));
        }
    }
    if (isHall())
        return;
    // The Pipe zone's sections meet in its three lanes, but its exit rejoins the main path.
    const bool lanes = runs() && _number != Role::Exit;
    for (const int row : {0, top}) {
        if (row == 0 && isBonusEntry())
            continue;
        for (int column = 1; column < SectionWidth - 1; ++column) {
            const bool middle = column == MiddleColumn;
            // A lane row may be open in columns 5 to 7, but none of them has to be. In other rows
            // column 6 alone may be open, and it must be. The Pipe zone's exit has a lane row at
            // the bottom and an ordinary one at the top.
            const bool lane = lanes || (runs() && row == 0);
            const bool mayOpen = lane ? column >= FirstLane && column <= LastLane : middle;
            if (!mayOpen && !solid(column, row))
                return _faults.push_back(
                    FaultAt("the bottom and top rows are open only in the middle", {column, row}));
            if (middle && !lane && solid(column, row))
                return _faults.push_back(FaultAt("the way through is closed", {column, row}));
        }
    }
}

void SectionProof::CheckRoles() {
    const Maze maze(_section);
    const std::vector<Vec2i> zoneExits = maze.Find(ZoneExit);
    const bool exitsZone = (_type == SectionType::Begin || IsBonusZone(_type)) && _number == Role::Exit;
    // This holds when exactly one side is true: an exit section with a ZoneExit gives true !=
    // false, and another section without one gives false != true.
    Require(exitsZone != zoneExits.empty(), exitsZone ? "a zone's exit section needs a ZoneExit"
                                                      : "only a zone's exit section has a ZoneExit");
    if (_type == SectionType::Begin && _number == Role::Exit)
        for (const Vec2i cell : zoneExits)
            Require(cell.x == MiddleColumn, FaultAt("the zone exit must lie in column 6", cell));
    if (isHall()) {
        Require(_section.height == HallRows, "the hall between zones is 8 rows high");
        // CheckEdges wants wall in both side columns, which makes 16 walls in 8 rows. A count of
        // exactly 16 thus leaves none for the columns between.
        Require(maze.Find([](auto tile) { return tile != Wall && tile != None; }).empty() &&
                    std::ssize(maze.Find(Wall)) == 2 * HallRows,
                "the hall between zones is empty but for its side walls");
    }
    const std::vector<Vec2i> doors = maze.Find(BonusDoor);
    // The bonus zone is laid beside the section, on the door's side.
    if (_type == SectionType::BonusEnter)
        Require(doors.size() == 1 && (doors[0].x == 0 || doors[0].x == SectionWidth - 1),
                "a bonus door section has one door, in column 0 or 12");
    else
        Require(doors.empty(), "only a bonus door section has a BonusDoor");
    if (_type == SectionType::BonusSnakes && _number == Role::Entry) {
        const std::vector<Vec2i> first = maze.Find(SnakePoint1);
        const std::vector<Vec2i> second = maze.Find(SnakePoint2);
        const std::vector<Vec2i> trigger = maze.Find(SnakeTrigger);
        if (first.size() != 1 || second.size() != 1 || trigger.size() != 1)
            return _faults.push_back("the Snakes zone's entry holds one of each snake point and one trigger");
        // The path has two legs, from the first point to the second and from there to the trigger.
        // A leg for which StepTowards gives no step counts as blocked.
        for (const auto& [from, to] : {std::pair(first[0], second[0]), std::pair(second[0], trigger[0])}) {
            const std::optional<Vec2i> step = StepTowards(from, to);
            bool clear = step.has_value();
            for (Vec2i cell = from; clear && cell != to; cell += *step)
                clear = !IsSolid(maze.FixedAt(cell));
            Require(clear, FaultAt("the chasing snake's path is not in clear line", from));
        }
    } else {
        Require(maze.Find([](auto tile) {
                        return tile == SnakeTrigger || tile == SnakePoint1 || tile == SnakePoint2;
                    })
                    .empty(),
                "only the Snakes zone's entry has a chasing snake");
    }
    if (runs() && _number == Role::PlainPipe)
        for (const Vec2i cell : maze.Find([](auto tile) {
                 return IsDeadly(tile) || StageInfo::GetEnemyType(tile) != EnemyType::None;
             }))
            return _faults.push_back(FaultAt("the Pipe zone's plain piece has no hazards", cell));
    if (_type == SectionType::Snake)
        for (const Vec2i cell : maze.Find(Wall))
            if (IsEnclosed(_section, cell))
                return _faults.push_back(
                    FaultAt("a wall snake's ray passes through this enclosed wall", cell));
}

// Follows the dash that brings the hero in and returns the stops where it can come to rest. For a
// hero from below, a death or a stop in danger is a fault; for one from above these are passed
// over, and only a dash without end is reported. An ending outside or at an exit gives neither a
// stop nor a fault, so an empty result can mean that the dash went straight through.
std::vector<Stop> SectionProof::Arrive(const Maze& maze, Entry entry, bool fromBelow, Faults& faults) const {
    std::vector<Stop> stops;
    for (const Move& move : DashesFrom(maze, {entry.from}, entry.swipe)) {
        if (move.ending == Ending::Rest) {
            if (fromBelow && maze.Threatened(move.to.cell))
                faults.push_back(FaultAt("the hero comes in to a stop in danger", move.to.cell));
            stops.push_back(move.to);
        } else if (move.ending == Ending::Never) {
            faults.push_back("the hero who comes in never stops");
        } else if (move.ending == Ending::Death && fromBelow) {
            faults.push_back(FaultAt("the hero who comes in dies", move.to.cell));
        }
    }
    return stops;
}

void SectionProof::CheckVariant(const StageInfo& variant, std::string_view name) {
    const Maze maze(variant);
    Faults faults;
    CheckMechanisms(maze, faults);
    const bool mirrored = name.starts_with("mirrored");
    // The hero starts one cell outside the section. It comes into a bonus zone's entry from column
    // -1, or from column 13 when mirrored, and into other sections from below the middle column.
    const Entry below = isBonusEntry()
                            ? Entry{{mirrored ? SectionWidth : -1, runs() ? PipeEntryRow : OtherEntryRow},
                                    mirrored ? Gesture::SwipeLeft : Gesture::SwipeRight}
                            : Entry{{MiddleColumn, -1}, Gesture::SwipeUp};
    const std::vector<Stop> arrivals = Arrive(maze, below, true, faults);
    // Mirroring turns the stop in column 7 into one in column 13 - 1 - 7 = 5.
    if (isBonusEntry() && runs())
        for (const Stop& stop : arrivals)
            if (stop.cell.x != (mirrored ? SectionWidth - 1 - PipeEntryStop : PipeEntryStop))
                faults.push_back(FaultAt("the Pipe zone's entry stops the hero in column 7", stop.cell));
    if (_type == SectionType::Begin && _number > Role::Exit)
        for (const Stop& stop : arrivals)
            if (stop.cell.y < LowestZoneStartStop || stop.cell.y > HighestZoneStartStop)
                faults.push_back(FaultAt("a zone start stops the hero in rows 1 to 6", stop.cell));
    // The hall, the bonus entries and the Pipe zone's sections may let the hero through without a
    // stop.
    if (!isHall() && !isBonusEntry() && !runs() && arrivals.empty())
        faults.push_back("the hero who comes in dashes straight through");

    // The running hero of the Pipe zone goes up whatever the player does.
    if (!runs()) {
        const auto leaves = [&](const Move& move) {
            return LeavesAtTop(maze, move) || TakesZoneExit(maze, move) ||
                   (move.ending == Ending::Exit && maze.FixedAt(move.to.cell) == BonusDoor);
        };
        // A hero who comes back down from the section above may as well go on down: it has turned back.
        const auto leavesEitherWay = [&](const Move& move) {
            return leaves(move) || (move.ending == Ending::Outside && move.heading == Vec2i{0, -1});
        };
        std::vector<std::pair<Stop, bool>> starts;
        for (const Stop& stop : arrivals)
            starts.emplace_back(stop, true);
        // A hero can also drop back in from above, over the middle column. This is tried neither
        // for the hall nor for the sections of bonus zones, apart from their exits.
        if (!isHall() && !(IsBonusZone(_type) && _number != Role::Exit))
            for (const Stop& stop :
                 Arrive(maze, {{MiddleColumn, variant.height}, Gesture::SwipeDown}, false, faults))
                starts.emplace_back(stop, false);
        for (const auto& [start, fromBelow] : starts) {
            const StopGraph graph(maze, start, fromBelow ? StopGraph::Goal(leaves) : leavesEitherWay);
            CheckMoves(maze, graph, faults);
            if (!fromBelow)
                continue;
            if (_type == SectionType::BonusEnter) {
                // In the first graph the door counts as a way out, which could hide that the way
                // up is closed. This graph accepts only leaving at the top.
                const StopGraph past(maze, start, [&](const Move& move) { return LeavesAtTop(maze, move); });
                if (!past.MovesToFinish(0))
                    faults.push_back(FaultAt("the main path does not go on past the door", start.cell));
                // A finish in the first graph does not prove that the door can be reached, as the
                // top counts there too. So its edges are searched for one that ends at the door.
                bool reachesDoor = false;
                for (int index = 0; index < graph.size(); ++index)
                    for (const StopGraph::Edge& edge : graph.EdgesFrom(index))
                        reachesDoor |=
                            edge.move.ending == Ending::Exit && maze.FixedAt(edge.move.to.cell) == BonusDoor;
                if (!reachesDoor)
                    faults.push_back(FaultAt("the bonus door cannot be reached", start.cell));
            }
        }
    }
    // The name is inserted before the search, so faults are compared and kept in their full form.
    // Different starts can report the same fault, which is kept once, and beyond three the rest
    // are dropped.
    for (std::string& fault : faults)
        if (std::ranges::find(_faults, fault.insert(0, name)) == _faults.end() && _faults.size() < MostFaults)
            _faults.push_back(std::move(fault));
}

// Only records the failure and returns, so a caller whose next step depends on the condition has
// to look at _faults itself. The text is built before the call, whether or not the condition
// holds.
void SectionProof::Require(bool holds, std::string fault) {
    if (!holds)
        _faults.push_back(std::move(fault));
}

} // namespace quillrun

namespace quillrun {

void SectionProof::Play() {
    // Zone exits and bonus zones play only in an Arcade run, and the Pipe zone's hero runs.
    if (!_faults.empty() || isHall() || isBonusEntry() || runs() || !Maze(_section).Find(ZoneExit).empty())
        return;
    const std::array<std::pair<StageInfo, std::string_view>, 4> variants = {{
        {_section, ""},
        {Mirrored(_section), "mirrored, "},
        {WithoutEnemies(_section), "without enemies, "},
        {Mirrored(WithoutEnemies(_section)), "mirrored without enemies, "},
    }};
    for (const auto& [variant, name] : variants)
        if (const std::optional<std::string> flaw = PlayVariant(variant))
            return _faults.push_back(fmt::format("in play, {}{}", name, *flaw));
}

std::optional<std::string> SectionProof::PlayVariant(const StageInfo& variant) const {
    const StageInfo stage = AsStage(variant);
    const Maze maze(stage);
    // The start is the Enter that AsStage has added and the goal is its Exit, so an ending
    // elsewhere is no success.
    const StopGraph graph(maze, {maze.Find(Enter).front()}, [&](const Move& move) {
        return move.ending == Ending::Exit && maze.FixedAt(move.to.cell) == LevelTileType::Exit;
    });
    // With no wanted cells, FindRoute makes for the exit by the cheapest moves. If the exit cannot
    // be reached, it returns without a move and with finishes false.
    const Route route = FindRoute(graph, {});
    if (!route.finishes)
        return "the prover finds no way up";
    const Timing timing = FindTiming(GameplayType::Story, stage, maze, route);
    // The place is turned back into the section's own rows: a hero stuck in stage row 10 is
    // reported in row 7.
    if (!timing.solution)
        return FaultAt("no timing gets the hero past the stop", timing.stuckAt - Vec2i{0, RowsBelowSection});
    // The test below goes by the end of the text that Judge makes in Replay.cpp, so the two
    // wordings have to stay the same.
    const std::optional<std::string> flaw = FindFlaw(GameplayType::Story, stage, *timing.solution);
    // Only the way through is wanted here, not the dots.
    if (!flaw || flaw->ends_with("dots are left"))
        return std::nullopt;
    return fmt::format("{} (the rows count from 3 below the section)", *flaw);
}

} // namespace quillrun
