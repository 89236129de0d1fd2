/*
 * Reads hand-drawn grids into rooms, works out what each one holds and demands, proves that it can
 * be won and deals out altered copies of it. The constructor checks the doors first, then derives
 * the features, the swipes and the flags once from the stored stage. Prove builds its maze and
 * route afresh from that same stage, and Vary changes only a copy, so a room stays the same after
 * it is built.
 */
#include "tools/generator/Room.h"

#include "core/StagesGenerator/StageError.h"
#include "engine/Core/Random.h"
#include "tools/baker/Stages/StageConverter.h"
#include "tools/prover/TimingSearch.h"

namespace quillrun {

namespace {

using enum LevelTileType;

/// In the order of RoomKind.
constexpr std::array KindNames = {"calm", "easy", "medium", "hard", "start", "finish"};
constexpr int MostStretches = 2;

// The constructor and Prove both route through here, so the swipes counted are those of the route
// that is proven. Stars and dots are its goals.
Route RouteThrough(const Maze& maze, const StopGraph& graph) {
    return FindRoute(graph, maze.Find([](auto tile) { return tile == Star || TileKinds::IsDot(tile); }));
}

// Along the row it has to read wall, gap, teeth, gap, wall. A coin in a gap is enough to fail it.
bool HasGapsOnBothSides(const Maze& maze, Vec2i teeth) {
    return std::ranges::all_of(std::array{Vec2i{-1, 0}, Vec2i{1, 0}}, [&](Vec2i side) {
        return maze.DrawnAt(teeth + side) == None && maze.DrawnAt(teeth + side * 2) == Wall;
    });
}

/// Each code of the cycle becomes the next. The grid's own transforms leave platforms and teeth alone.
void Cycle(StageInfo& grid, const std::vector<LevelTileType>& codes) {
    std::vector<LevelTileType> tiles = grid.tiles.ToVector();
    // Each tile moves on one place at most, so two codes simply swap. The last wraps round: among
    // up, right, down and left, a left platform turns up.
    for (LevelTileType& tile : tiles)
        if (const auto code = std::ranges::find(codes, tile); code != codes.end())
            tile = code + 1 == codes.end() ? codes.front() : code[1];
    grid.tiles = std::move(tiles);
}

void Mirror(StageInfo& grid) {
    grid.FlipHorizontal();
    Cycle(grid, {PlatformLeft, PlatformRight});
    Cycle(grid, {BonusTeethLeft, BonusTeethRight});
}

// Teeth have no codes for up and down, so a room that has them must not come here; Vary sees to
// that.
void Turn(StageInfo& grid) {
    grid.RotateCW();
    Cycle(grid, {PlatformUp, PlatformRight, PlatformDown, PlatformLeft});
}

/// One more of two equal, plain rows makes dashes longer and changes none of the stops.
void StretchRows(StageInfo& grid, RandomStream& random) {
    std::vector<LevelTileType> tiles = grid.tiles.ToVector();
    const auto rowAt = [&](int row) { return std::span(tiles).subspan(grid.IndexOf(0, row), grid.width); };
    const auto isPlain = [](auto tile) {
        return tile == Wall || tile == None || tile == Coin || tile == Spikes || tile == MSpikes ||
               tile == Ice;
    };
    std::vector<int> rows;
    // The border rows are never picked: with a height of 6, the pairs tried start at rows 1, 2 and
    // 3. A row with a door at its end is not plain, so no door is doubled.
    for (int row = 1; row + 2 < grid.height; ++row)
        if (std::ranges::equal(rowAt(row), rowAt(row + 1)) && std::ranges::all_of(rowAt(row), isPlain))
            rows.push_back(row);
    if (rows.empty())
        return;
    const int row = rows[random.Range(0, static_cast<int>(rows.size()))];
    // The row is a view into `tiles`, which the insertion shifts and may reallocate, so it is
    // copied out first.
    const std::vector<LevelTileType> copy(rowAt(row).begin(), rowAt(row).end());
    tiles.insert(tiles.begin() + grid.IndexOf(0, row), copy.begin(), copy.end());
    grid.tiles = std::move(tiles);
    // Has to grow along with the tiles: 5 by 6 holds 30 of them, and one more row makes 35.
    ++grid.height;
}

} // namespace

Room::Room(StageSource source, RoomKind kind) : _source(std::move(source)), _kind(kind) {
    // `source` has been moved from by now, so everything below reads `_source`.
    const Maze maze(_source.stage);
    // Comes before the search for a route, which takes the front of the Enter cells and needs one
    // to be there.
    if (maze.Find(Enter).size() != 1 || maze.Find(Exit).size() != 1)
        throw StageError(_source.file, _source.line, "a room needs one Enter and one Exit");
    for (const LevelTileType tile : _source.stage.tiles)
        if (const std::optional<Feature> feature = FeatureOf(tile))
            _features.insert(*feature);
    // One set of teeth without its gaps rules the tower out for good; a room without teeth stays
    // suited.
    for (const Vec2i teeth : maze.Find([](auto tile) { return FeatureOf(tile) == Feature::Teeth; }))
        _suitsTower &= HasGapsOnBothSides(maze, teeth);

    const Route route = RouteThrough(maze, StopGraph(maze, {maze.Find(Enter).front()}));
    _swipesCount = route.swipesCount();
    // The last move is looked at only when the route finishes; otherwise the flag stays false.
    _throwsLevers = route.finishes && route.moves.back().to.switched;
}

Faults Room::Prove() const {
    const Maze maze(_source.stage);
    const StopGraph graph(maze, {maze.Find(Enter).front()});
    Faults faults;
    CheckMechanisms(maze, faults);
    CheckMoves(maze, graph, faults);
    const Route route = RouteThrough(maze, graph);
    if (!route.missed.empty())
        faults.push_back(FaultAt("one run misses the pickup", route.missed.front()));
    // Timing is searched only for a room with no other fault, so its route misses no pickup.
    if (faults.empty())
        if (const Timing timing = FindTiming(GameplayType::Story, _source.stage, maze, route);
            !timing.solution)
            faults.push_back(FaultAt("no timing gets the hero past the stop", timing.stuckAt));
    return faults;
}

StageInfo Room::Vary(RandomStream& random) const {
    StageInfo grid = _source.stage;
    if (!Has(Feature::Rotors)) {
        // Range leaves out its upper end, so this makes 0, 1 or 2 stretches.
        for (int count = random.Range(0, MostStretches + 1); count > 0; --count) {
            const bool columns = random.Range(0, 2) == 0;
            // Columns are stretched as rows of the grid laid on its side. The plain rotations undo
            // each other, so platforms and teeth, whose codes they leave alone, still face the
            // right way afterwards.
            if (columns)
                grid.RotateCW();
            StretchRows(grid, random);
            if (columns)
                grid.RotateCCW();
        }
    }
    // Gates stand on the floor, teeth bite sideways, and the way to get from under monkeys is sideways.
    const bool upright = _kind == RoomKind::Start || Has(Feature::Teeth) || Has(Feature::Monkeys);
    for (int turns = upright ? 0 : random.Range(0, 4); turns > 0; --turns)
        Turn(grid);
    // Mirroring keeps up as up, so upright rooms may have it too. The others come out in any of
    // eight ways: four turns, each mirrored or not.
    if (random.Range(0, 2) == 0)
        Mirror(grid);
    return grid;
}

std::vector<Room> ReadRooms(const std::filesystem::path& folder) {
    std::vector<Room> rooms;
    // The place in KindNames becomes the kind, so "hard" at 3 has to match RoomKind::Hard. A
    // StageError from one room ends the whole reading.
    for (std::size_t kind = 0; kind < KindNames.size(); ++kind)
        for (StageSource& source : StageConverter::ReadFile(folder / fmt::format("{}.txt", KindNames[kind])))
            rooms.emplace_back(std::move(source), static_cast<RoomKind>(kind));
    return rooms;
}

} // namespace quillrun
