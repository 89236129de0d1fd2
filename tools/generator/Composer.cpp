#include "tools/generator/Composer.h"

#include "engine/Core/Random.h"
#include "tools/generator/Passage.h"
#include "tools/prover/StoryProof.h"

namespace quillrun {

namespace {

using enum LevelTileType;
using namespace TileKinds;

constexpr int StarsCount = 3;
constexpr int PlacingTries = 240;
/// How much likelier a room is for having the stage's theme, or its side theme.
constexpr float ThemeWeight = 30;
constexpr float SideThemeWeight = 14;
/// A stage's side is one byte. The last rooms need so much of it still free.
constexpr int LongestSide = 255;
constexpr int FinishingRoom = 48;
/// The first rooms are this much easier than the last.
constexpr float DifficultyRise = 1.2f;

/// What a placing scores for following the course, and for each wall shared and each cell of passage.
constexpr float CourseScore = 10;
constexpr float ClimbScore = 0.35f;
constexpr float SharedWallScore = 0.3f;
constexpr float PassageCellScore = -0.15f;
constexpr float OpenFloorScore = 0.1f;
/// For each cell that a climb lays outside its floor's width, and how far into that width it turns back.
constexpr float OutsideScore = -0.6f;
constexpr int TurningMargin = 6;
/// A climb's sweep across its floor: mostly sideways, and a little up.
constexpr Vec2 Sweep{0.8f, 0.6f};

/// Swipes across halls and into nooks count only for so much towards a stage's length, so that they do not
/// crowd out the rooms and what is in them.
constexpr int AsideSwipesShare = 2;

/// A varied room and the passage that leads to it.
struct Placing {
    Sketch sketch;
    Door exit;
    int swipesCount = 0;
    int asideSwipesCount = 0;
    float score = 0;
};

/// The heading points out of the grid; it is zero for a cell that is not on the border.
Door DoorOf(const StageInfo& grid, LevelTileType tile) {
    const auto index = static_cast<int>(std::ranges::find(grid.tiles, tile) - grid.tiles.begin());
    const Vec2i cell{index % grid.width, index / grid.width};
    return {cell, {(cell.x == grid.width - 1) - (cell.x == 0), (cell.y == grid.height - 1) - (cell.y == 0)}};
}

class Composer {
public:
    Composer(const std::vector<Room>& rooms, const StagePlan& plan, int seed)
        : _rooms(rooms), _plan(plan), _random(seed) {}

    std::optional<Draft> Run() {
        const Room* start = Pick(RoomKind::Start);
        if (!start)
            return std::nullopt;
        Placing opening;
        Stamp(start->Vary(_random), {}, opening);
        _sweep = _plan.index % 2 == 0 ? 1 : -1;
        _floorLow = -_plan.sweepWidth / 2;
        _floorHigh = _floorLow + _plan.sweepWidth;
        Keep(*start, opening);
        for (int count = 1; _swipesCount < _plan.swipesCount && HasRoomToGrow(); ++count)
            if (!Append(Pick(count % (_plan.roomsBetweenRests + 1) == 0 ? std::optional(RoomKind::Calm)
                                                                        : std::nullopt)))
                return std::nullopt;
        if (!Append(Pick(RoomKind::Finish)) || !ChooseStars())
            return std::nullopt;

        if (const Vec2i size = _sketch.size(); size.x > LongestSide || size.y > LongestSide)
            return std::nullopt;
        Draft draft{_sketch.ToStage(), {}};
        draft.stage.index = _plan.index;
        draft.stage.lavaSpeed = _plan.lavaSpeed;
        for (const Room* room : _used)
            draft.roomNames.push_back(room->source().name);
        return draft;
    }

private:
    float progress() const {
        return std::min(static_cast<float>(_swipesCount) / static_cast<float>(_plan.swipesCount), 0.999f);
    }

    /// A tall stage ends early rather than outgrow what its bytes can hold.
    bool HasRoomToGrow() const {
        const Vec2i size = _sketch.size();
        return std::max(size.x, size.y) <= LongestSide - FinishingRoom;
    }

    /// Without a kind, any room from easy to hard.
    float WeightOf(const Room& room, std::optional<RoomKind> kind) const {
        const bool graded = room.kind() >= RoomKind::Easy && room.kind() <= RoomKind::Hard;
        if ((kind ? room.kind() != kind : !graded) || std::ranges::count(_used, &room) > 0 ||
            (_plan.index >= StoryProof::FirstTowerIndex && !room.suitsTower()))
            return 0;
        const float weight =
            1 + (room.Has(_plan.theme) ? ThemeWeight : 0) + (room.Has(_plan.sideTheme) ? SideThemeWeight : 0);
        if (kind)
            return std::sqrt(weight);
        const float off =
            static_cast<float>(room.kind()) - _plan.difficulty - (progress() - 0.5f) * DifficultyRise;
        return weight / (1 + 4 * off * off * off * off);
    }

    /// Null when every room that would do has been used already.
    const Room* Pick(std::optional<RoomKind> kind) {
        std::vector<float> totals;
        for (float total = 0; const Room& room : _rooms)
            totals.push_back(total += WeightOf(room, kind));
        if (totals.empty() || totals.back() <= 0)
            return nullptr;
        const float drawn = _random.Range(std::numeric_limits<float>::min(), totals.back());
        return &_rooms.at(std::ranges::lower_bound(totals, drawn) - totals.begin());
    }

    bool Append(const Room* room) {
        if (!room)
            return false;
        std::optional<Placing> best;
        for (int i = 0; i < PlacingTries; ++i)
            if (std::optional<Placing> placing = TryPlacing(*room);
                placing && (!best || placing->score > best->score))
                best = std::move(placing);
        if (best)
            Keep(*room, *best);
        return best.has_value();
    }

    std::optional<Placing> TryPlacing(const Room& room) {
        const std::optional<Passage> passage = Passage::Dig(_sketch, _door, _plan, _random);
        if (!passage)
            return std::nullopt;
        const StageInfo grid = room.Vary(_random);
        const Door entry = DoorOf(grid, Enter);
        if (entry.heading != -passage->end.heading)
            return std::nullopt;

        Placing placing{.sketch = {},
                        .exit = {},
                        .swipesCount = passage->swipesCount,
                        .asideSwipesCount = passage->asideSwipesCount};
        Stamp(grid, passage->end.cell - entry.cell, placing);
        const std::array joint = {passage->end.cell};
        for (const auto& [cell, tile] : placing.sketch.cells())
            if (cell != joint[0] &&
                (!_sketch.HasRoomFor(cell, {}) || !passage->sketch.HasRoomFor(cell, joint)))
                return std::nullopt;
        if (room.kind() != RoomKind::Finish && !HasWayOn(placing.exit, passage->sketch))
            return std::nullopt;
        placing.sketch.Add(passage->sketch);
        // The length of the trail counts against a passage, and a hall's open floor for it.
        const auto open = std::ranges::count_if(passage->sketch.cells(),
                                                [](const auto& cell) { return cell.second == None; });
        const auto trail = static_cast<std::ptrdiff_t>(passage->sketch.cells().size()) - open;
        placing.score = ScoreOf(placing) + PassageCellScore * static_cast<float>(trail) +
                        OpenFloorScore * static_cast<float>(open);
        return placing;
    }

    bool HasWayOn(Door exit, const Sketch& passage) const {
        return std::ranges::all_of(std::array{1, 3, 6}, [&](int distance) {
            const Vec2i cell = exit.cell + exit.heading * distance;
            return _sketch.HasRoomFor(cell, {}) && passage.HasRoomFor(cell, {});
        });
    }

    float ScoreOf(const Placing& placing) const {
        const bool sweeping = _plan.sweepWidth > 0;
        const Vec2 course =
            sweeping
                ? Vec2{Sweep.x * static_cast<float>(_sweep), Sweep.y}
                : _plan
                      .course[static_cast<std::size_t>(progress() * static_cast<float>(_plan.course.size()))];
        const Vec2 travel = (placing.exit.cell + placing.exit.heading * 3 - _door.cell).ToVec2();
        const auto outside =
            sweeping ? std::ranges::count_if(placing.sketch.cells(),
                                             [&](const auto& cell) {
                                                 return cell.first.x < _floorLow || cell.first.x > _floorHigh;
                                             })
                     : 0;
        return CourseScore * quillrun::Dot(travel, course) / travel.length() +
               (_plan.lavaSpeed > 0 ? ClimbScore * travel.y : 0) +
               SharedWallScore * static_cast<float>(_sketch.CountSharedWalls(placing.sketch)) +
               OutsideScore * static_cast<float>(outside);
    }

    void Stamp(const StageInfo& grid, Vec2i offset, Placing& placing) const {
        for (int row = 0; row < grid.height; ++row)
            for (int column = 0; column < grid.width; ++column)
                if (const LevelTileType tile = grid.TileAt(column, row); tile != Wall)
                    placing.sketch.Set(offset + Vec2i{column, row}, tile);
        for (const LevelTileType tile : {Enter, Exit})
            if (const Door door = DoorOf(grid, tile); door.heading != Vec2i{})
                placing.sketch.Set(offset + door.cell, Coin);
        placing.exit = DoorOf(grid, Exit);
        placing.exit.cell += offset;
    }

    void Keep(const Room& room, const Placing& placing) {
        for (const auto& [cell, tile] : placing.sketch.cells()) {
            _sketch.Set(cell, Renumbered(tile));
            if (tile == Star)
                _starPlaces.push_back(cell);
        }
        const Maze drawn(room.source().stage);
        const auto count = [&](auto test) { return static_cast<int>(drawn.Find(test).size()); };
        _portalPairs += count([](auto tile) { return PortalPair(tile).has_value(); }) / 2;
        _lightBalls += count([](auto tile) { return GroupOf(tile, LightBall1).has_value(); });
        _snakes += count([](auto tile) { return GroupOf(tile, SnakeEnter1).has_value(); });
        _switched ^= room.throwsLevers();
        _swipesCount += room.swipesCount() - 1 + placing.swipesCount -
                        placing.asideSwipesCount * (AsideSwipesShare - 1) / AsideSwipesShare;
        _door = placing.exit;
        if (_sweep > 0 ? _door.cell.x > _floorHigh - TurningMargin : _door.cell.x < _floorLow + TurningMargin)
            _sweep = -_sweep;
        _used.push_back(&room);
    }

    /// Every room numbers its groups from one and expects the levers untouched. Should the numbers run out
    /// they come round again, which the prover then rejects.
    LevelTileType Renumbered(LevelTileType tile) const {
        if (const std::optional<int> pair = PortalPair(tile))
            return static_cast<LevelTileType>(static_cast<int>(PortalH1) +
                                              (*pair + _portalPairs) % PortalPairsCount);
        for (const LevelTileType first : {LightBall1, LightBallTrigger1})
            if (const std::optional<int> group = GroupOf(tile, first))
                return InGroup(first, (*group + _lightBalls) % GroupsCount);
        for (const LevelTileType first : {SnakeEnter1, SnakeExit1, SnakeTrigger1})
            if (const std::optional<int> group = GroupOf(tile, first))
                return InGroup(first, (*group + _snakes) % GroupsCount);
        if (_switched && (tile == WallSwitchOn || tile == WallSwitchOff))
            return tile == WallSwitchOn ? WallSwitchOff : WallSwitchOn;
        return tile;
    }

    /// One star in each third of the way.
    bool ChooseStars() {
        const int places = static_cast<int>(_starPlaces.size());
        if (places < StarsCount)
            return false;
        for (const Vec2i cell : _starPlaces)
            _sketch.Set(cell, Coin);
        for (int star = 0; star < StarsCount; ++star)
            _sketch.Set(
                _starPlaces[_random.Range(places * star / StarsCount, places * (star + 1) / StarsCount)],
                Star);
        return true;
    }

    const std::vector<Room>& _rooms;
    const StagePlan& _plan;
    RandomStream _random;
    Sketch _sketch;
    /// The last room's way out.
    Door _door;
    std::vector<const Room*> _used;
    std::vector<Vec2i> _starPlaces;
    int _swipesCount = 0;
    /// Which way a climb sweeps now, and the columns that bound its floors.
    int _sweep = 1;
    int _floorLow = 0;
    int _floorHigh = 0;
    int _portalPairs = 0;
    int _lightBalls = 0;
    int _snakes = 0;
    bool _switched = false;
};

} // namespace

std::optional<Draft> Compose(const std::vector<Room>& rooms, const StagePlan& plan, int seed) {
    return Composer(rooms, plan, seed).Run();
}

} // namespace quillrun
