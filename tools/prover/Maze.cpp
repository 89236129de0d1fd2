/*
 * Splits a drawn grid into fixed tiles, carriers and threatened cells, all worked out in the
 * constructor and only read afterwards. Gather lifts the tiles of rotors and platforms out of the
 * fixed copy, while the drawn grid stays whole, so DrawnAt and Find still see them and FixedAt
 * does not. The swept cells come next and the threats last, since a cannon's lanes depend on
 * whether a carrier covers it. Outside the grid reads as Wall, which stops the walks at the edge.
 */
#include "tools/prover/Maze.h"

#include "core/StagesGenerator/StageError.h"

#include <limits>

namespace quillrun {

namespace {

using enum LevelTileType;
using namespace TileKinds;

} // namespace

// The tiles are copied from _stage, as the argument has been moved from by then, so _stage must
// stay declared before _fixed.
Maze::Maze(StageInfo stage) : _stage(std::move(stage)), _fixed(_stage.tiles.ToVector()) {
    for (const Vec2i hub : Find([](auto tile) { return tile == RotationCW || tile == RotationCCW; }))
        AddRotor(hub);
    // Find goes by the drawn grid and so lists bricks that an earlier brick's platform has already
    // taken. Those read None among the fixed tiles and are skipped, or the platform would be added
    // again for each.
    for (const Vec2i brick : Find([](auto tile) { return PlatformFacing(tile).has_value(); }))
        if (FixedAt(brick) != None)
            AddPlatform(brick);
    for (int index = 0; const Carrier& carrier : _carriers) {
        for (int pose = carrier.firstPose; pose <= carrier.lastPose; ++pose)
            for (const auto& [offset, tile] : carrier.parts)
                _swept[carrier.CellOf(offset, pose)] = index;
        ++index;
    }

    for (const Vec2i gate : Find([](auto tile) { return tile == CloseBrick || tile == TimerWall; })) {
        // Tested before the shift, because shifting by all 64 digits is undefined. The gates get
        // 1, 2, 4 and so on in the order of Find, and a 65th throws.
        if (_gates.size() == std::numeric_limits<Gates>::digits)
            throw StageError("too many close bricks and timer walls");
        _gates.emplace(gate, Gates{1} << _gates.size());
    }
    for (const Vec2i cell : Find([](auto tile) { return tile != Wall && tile != None; }))
        MarkThreats(cell);
}

bool Maze::Contains(Vec2i cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < _stage.width && cell.y < _stage.height;
}

LevelTileType Maze::DrawnAt(Vec2i cell) const {
    return Contains(cell) ? _stage.TileAt(cell.x, cell.y) : Wall;
}

LevelTileType Maze::FixedAt(Vec2i cell) const {
    return Contains(cell) ? _fixed[_stage.IndexOf(cell.x, cell.y)] : Wall;
}

std::vector<Vec2i> Maze::Find(const std::function<bool(LevelTileType)>& test) const {
    std::vector<Vec2i> cells;
    for (int row = 0; row < _stage.height; ++row)
        for (int column = 0; column < _stage.width; ++column)
            if (test(_stage.TileAt(column, row)))
                cells.push_back({column, row});
    return cells;
}

std::vector<Vec2i> Maze::Find(LevelTileType tile) const {
    return Find([tile](LevelTileType other) { return other == tile; });
}

std::optional<int> Maze::CarrierSweeping(Vec2i cell) const {
    const auto found = _swept.find(cell);
    return found == _swept.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Vec2i> Maze::PairedPortal(Vec2i portal) const {
    const std::optional<int> pair = PortalPair(DrawnAt(portal));
    const std::vector<Vec2i> ends = Find([pair](auto tile) { return PortalPair(tile) == pair; });
    // For a tile that is no portal, `pair` is empty and `ends` holds all the other tiles that are
    // none either, so `pair` has to be tested as well. A lone portal, or three of a code, have no
    // partner.
    if (!pair || ends.size() != 2)
        return std::nullopt;
    return ends[0] == portal ? ends[1] : ends[0];
}

void Maze::Gather(Carrier& carrier, Vec2i cell, const std::function<bool(LevelTileType)>& joins) {
    std::vector<Vec2i> open{cell};
    while (!open.empty()) {
        const Vec2i part = open.back();
        open.pop_back();
        // A rotor's parts keep their tiles, so a dash can meet spikes or a trampoline on an arm. A
        // platform's bricks all become Wall.
        carrier.parts.emplace(part - carrier.origin, carrier.turns() ? DrawnAt(part) : Wall);
        _fixed[_stage.IndexOf(part.x, part.y)] = None;
        // Contains has to go first: outside reads as Wall, which joins a rotor, and its index
        // would miss _fixed. Cells already taken read None and join nothing, so the fill ends.
        for (const Gesture side : Swipes)
            if (const Vec2i next = part + StepOf(side); Contains(next) && joins(FixedAt(next)))
                open.push_back(next);
    }
}

// The hub is handed in as the first cell and is not among the tiles that join, so a neighbouring
// hub stays out. Plain walls do join: an arm that touches the border would take the border along.
void Maze::AddRotor(Vec2i hub) {
    Gather(_carriers.emplace_back(Carrier{.origin = hub}), hub, [](LevelTileType tile) {
        return tile == Wall || tile == Spikes || tile == MSpikes || tile == Exit || PortalPair(tile) ||
               TrampolineFacing(tile) || CannonFacing(tile);
    });
}

void Maze::AddPlatform(Vec2i brick) {
    const LevelTileType code = DrawnAt(brick);
    Carrier& platform = _carriers.emplace_back(Carrier{.origin = brick, .axis = *PlatformFacing(code)});
    Gather(platform, brick, [code](LevelTileType tile) { return tile == code; });

    const auto fits = [&](int pose) {
        return std::ranges::none_of(platform.parts, [&](const auto& part) {
            return IsSolid(FixedAt(platform.CellOf(part.first, pose)));
        });
    };
    // Pose 0 is the platform as drawn, and the range grows from there until a part would hit a
    // fixed solid tile or the edge. With two free cells behind and three ahead, the poses run from
    // -2 to 3. Its own bricks have left the fixed tiles by now and cannot block it.
    platform.lastPose = 0;
    while (fits(platform.firstPose - 1))
        --platform.firstPose;
    while (fits(platform.lastPose + 1))
        ++platform.lastPose;
}

void Maze::MarkThreats(Vec2i cell) {
    const LevelTileType tile = DrawnAt(cell);
    if (const std::optional<Vec2i> flight = BatFacing(tile)) {
        MarkLane(cell, *flight);
        MarkLane(cell, -*flight);
    } else if (const std::optional<Vec2i> aim = CannonFacing(tile)) {
        const std::optional<int> rotor = CarrierSweeping(cell);
        if (!rotor)
            return MarkLane(cell + *aim, *aim);
        const Carrier& carrier = _carriers[*rotor];
        // The cell in front of the cannon is turned along with it, and the difference of the two
        // is the new aim. If a pose takes (2, 0) to (0, 2), it takes (3, 0) to (0, 3), and the
        // shot flies along (0, 1).
        for (int pose = 0; pose <= carrier.lastPose; ++pose) {
            const Vec2i muzzle = carrier.CellOf(cell + *aim - carrier.origin, pose);
            MarkLane(muzzle, muzzle - carrier.CellOf(cell - carrier.origin, pose));
        }
    } else if (const std::optional<int> snake = GroupOf(tile, SnakeEnter1)) {
        // The exit's own cell is left out: from column 2 to an exit in column 6, columns 2 to 5
        // are marked. An exit out of line marks nothing.
        for (const Vec2i exit : Find(InGroup(SnakeExit1, *snake)))
            if (const std::optional<Vec2i> step = StepTowards(cell, exit))
                for (Vec2i body = cell; body != exit; body += *step)
                    _threatened.insert(body);
    } else if (tile == MSpikes || tile == Fish) {
        // A fish threatens the whole block of nine cells; for spikes, x * y == 0 drops the four
        // corners and leaves a cross of five.
        for (const int x : {-1, 0, 1})
            for (const int y : {-1, 0, 1})
                if (tile == Fish || x * y == 0)
                    _threatened.insert(cell + Vec2i{x, y});
    }
}

void Maze::MarkLane(Vec2i from, Vec2i step) {
    // Only fixed tiles end a lane. A carrier's part does not, as it may be elsewhere when the shot
    // or the bat comes by.
    for (Vec2i cell = from; !IsSolid(FixedAt(cell)); cell += step)
        _threatened.insert(cell);
}

} // namespace quillrun
