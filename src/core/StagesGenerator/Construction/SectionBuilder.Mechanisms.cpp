/*
 * Places rotors, switch walls, portals, light balls, platforms, trampolines and timer walls from
 * the codes in the grid. The rotor pass fills _rotors with a rotor for each cell that it carries,
 * and later steps pass their new objects through HandToRotor, which looks the cell up there.
 * Rotors must therefore be placed before walls, portals, trampolines and exits. Portals and
 * platforms clear their cells once used, so that the last pass, which works on the cells still
 * filled, does not meet them again.
 */
#include "core/StagesGenerator/Construction/SectionBuilder.h"

#include "core/GameObjects/Mechanisms/LightBallController.h"
#include "core/GameObjects/Mechanisms/LightBallTriggerController.h"
#include "core/GameObjects/Mechanisms/PlatformController.h"
#include "core/GameObjects/Mechanisms/PortalController.h"
#include "core/GameObjects/Mechanisms/RotorController.h"
#include "core/GameObjects/Mechanisms/TimerWallController.h"
#include "core/GameObjects/Mechanisms/TrampolineController.h"
#include "core/GameObjects/Mechanisms/WallSwitchController.h"
#include "core/GameObjects/Mechanisms/WallSwitcherController.h"
#include "core/StagesGenerator/Construction/DirectedTiles.h"

namespace quillrun {

namespace {

using Tile = LevelTileType;

constexpr int PortalPairs = 7;

constexpr DirectedTiles Platforms{{{Tile::PlatformRight, Direction::Right},
                                   {Tile::PlatformLeft, Direction::Left},
                                   {Tile::PlatformUp, Direction::Up},
                                   {Tile::PlatformDown, Direction::Down}}};
constexpr DirectedTiles Trampolines{{{Tile::TramplinDR, {1, -1}},
                                     {Tile::TramplinDL, {-1, -1}},
                                     {Tile::TramplinUR, {1, 1}},
                                     {Tile::TramplinUL, {-1, 1}}}};

/// Each ball with its trigger.
constexpr std::array<std::pair<Tile, Tile>, 6> LightBalls{{
    {Tile::LightBall1, Tile::LightBallTrigger1},
    {Tile::LightBall2, Tile::LightBallTrigger2},
    {Tile::LightBall3, Tile::LightBallTrigger3},
    {Tile::LightBall4, Tile::LightBallTrigger4},
    {Tile::LightBall5, Tile::LightBallTrigger5},
    {Tile::LightBall6, Tile::LightBallTrigger6},
}};

/// From 0; nothing for a code that is no portal's.
std::optional<int> PortalPairOf(Tile tile) {
    // Needs the codes of each kind to be seven in a row: PortalH1 plus 3 gives pair 3. PortalH1
    // and PortalV1 both give 0, so a portal of one kind can be paired with one of the other.
    for (const Tile first : {Tile::PortalH1, Tile::PortalV1})
        if (const int pair = static_cast<int>(tile) - static_cast<int>(first);
            pair >= 0 && pair < PortalPairs)
            return pair;
    return std::nullopt;
}

/// The last pair of portals never rides, so that one can stand next to a rotor.
bool RidesRotors(Tile tile) {
    using enum LevelTileType;
    constexpr std::array Others{Exit, Wall, Spikes, MSpikes, CannonLeft, CannonRight, CannonUp, CannonDown};
    if (const std::optional<int> pair = PortalPairOf(tile))
        return *pair < PortalPairs - 1;
    return DirectionOf(tile, Trampolines) || std::ranges::find(Others, tile) != Others.end();
}

} // namespace

// A breadth-first search in which cells is both the queue and the result, so it lists each cell
// once, nearest first. The first cell is taken without asking joins, which lets a rotor start from
// its own cell although rotors do not ride.
std::vector<int> SectionBuilder::CellsJoinedTo(int firstCell,
                                               const std::function<bool(int cell)>& joins) const {
    std::vector<int> cells{firstCell};
    std::vector<bool> seen(_tiles.size());
    seen[firstCell] = true;
    // Goes by index, since push_back may move the vector's storage while the loop runs.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (const Vec2i side : {Vec2i{-1, 0}, Vec2i{1, 0}, Vec2i{0, -1}, Vec2i{0, 1}}) {
            const Vec2i next = Vec2i{ColumnOf(cells[i]), RowOf(cells[i])} + side;
            // Checked as column and row, not as an index: in a grid 10 wide, the cell right of 9
            // would be 10, which lies at the start of the next row.
            if (next.x < 0 || next.x >= _settings.width || next.y < 0 || next.y >= _settings.height)
                continue;
            if (const int cell = CellAt(next.x, next.y); !seen[cell] && joins(cell)) {
                seen[cell] = true;
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

void SectionBuilder::AddRotors() {
    const TileArray& tiles = _settings.tiles;
    for (int cell = 0; cell < cellCount(); ++cell) {
        if (tiles[cell] != Tile::RotationCW && tiles[cell] != Tile::RotationCCW)
            continue;
        RotorController& rotor = Spawn(RotorPrefab, cell);
        rotor.UpdateWithDirection(tiles[cell] == Tile::RotationCW ? 1 : -1);
        // The rotor's own cell is among the parts. The search does not pass through another rotor,
        // and a tile that two rotors can reach stays with the one at the lower cell, because
        // try_emplace keeps the first entry.
        for (const int part : CellsJoinedTo(cell, [&](int other) { return RidesRotors(tiles[other]); }))
            _rotors.try_emplace(part, rotor);
    }
}

void SectionBuilder::HandToRotor(int cell, GameSuperObject& object) const {
    if (const auto rotor = _rotors.find(cell); rotor != _rotors.end())
        rotor->second->AddTile(object);
}

void SectionBuilder::AddWallsSwitchers() {
    WallSwitcherController::Group group;
    for (int cell = 0; cell < cellCount(); ++cell) {
        if (_tiles[cell] == Tile::WallSwitchOn)
            group.wallsControllers.push_back(Spawn(WallSwitchOnPrefab, cell));
        else if (_tiles[cell] == Tile::WallSwitchOff)
            group.wallsControllers.push_back(Spawn(WallSwitchOffPrefab, cell));
        else if (_tiles[cell] == Tile::WallSwitcher)
            group.switcherControllers.push_back(Spawn(WallSwitcherPrefab, cell));
    }
    // Done after the scan, so that each lever gets the walls and levers of the whole section, also
    // those at higher cells than its own.
    for (const Ref<WallSwitcherController>& lever : group.switcherControllers)
        lever->setGroup(group);
}

void SectionBuilder::AddPortals() {
    std::array<std::vector<PortalController*>, PortalPairs> pairs;
    for (int cell = 0; cell < cellCount(); ++cell) {
        if (const std::optional<int> pair = PortalPairOf(_tiles[cell])) {
            PortalController& portal = Spawn(PortalPrefab, cell);
            HandToRotor(cell, portal);
            pairs[*pair].push_back(&portal);
            _tiles[cell] = Tile::None;
        }
    }
    // Joins the portals at the lowest and highest cell of a pair. A lone portal stays unpaired.
    for (const auto& portals : pairs)
        if (portals.size() > 1)
            PortalController::Pair(*portals.front(), *portals.back());
}

void SectionBuilder::AddLightBalls() {
    for (const auto& [ballCode, triggerCode] : LightBalls) {
        LightBallController* ball = nullptr;
        LightBallTriggerController* trigger = nullptr;
        // The last match wins if a code occurs twice. A trigger without a ball is handed null.
        for (int cell = 0; cell < cellCount(); ++cell) {
            if (_tiles[cell] == ballCode)
                ball = &Spawn(LightBallPrefab, cell);
            else if (_tiles[cell] == triggerCode)
                trigger = &Spawn(LightBallTriggerPrefab, cell);
        }
        if (trigger)
            trigger->setLightBall(ball);
    }
}

// AddPlatform clears the tiles it takes, so the scan starts a new platform only at a tile that is
// still free.
void SectionBuilder::AddPlatforms() {
    for (int cell = 0; cell < cellCount(); ++cell)
        if (DirectionOf(_tiles[cell], Platforms))
            AddPlatform(cell);
}

// A platform takes every platform tile in the box around its own, whichever way that would have gone.
void SectionBuilder::AddPlatform(int firstCell) {
    // A copy, because the loop below clears this cell before the direction is read from the code.
    const Tile code = _tiles[firstCell];
    Vec2i low{ColumnOf(firstCell), RowOf(firstCell)};
    Vec2i high = low;
    // low.y needs no update: the scan runs upwards by index and platform tiles at lower cells are
    // gone already, so no joined tile lies in a lower row.
    for (const int cell : CellsJoinedTo(firstCell, [&](int other) { return _tiles[other] == code; })) {
        low.x = std::min(low.x, ColumnOf(cell));
        high = {std::max(high.x, ColumnOf(cell)), std::max(high.y, RowOf(cell))};
    }

    std::vector<Vec2i> shape;
    for (int row = low.y; row <= high.y; ++row) {
        for (int column = low.x; column <= high.x; ++column) {
            if (Tile& tile = _tiles[CellAt(column, row)]; DirectionOf(tile, Platforms)) {
                // Offsets count from the box's corner, which may hold no tile itself. Tiles at
                // (4,2), (4,3) and (3,3) give the box (3,2) to (4,3) and the shape (1,0), (0,1),
                // (1,1).
                shape.push_back(Vec2i{column, row} - low);
                tile = Tile::None;
            }
        }
    }

    PlatformController& platform = Place(PlatformPrefab, CellAt(low.x, low.y));
    platform.setMoveDirection(*DirectionOf(code, Platforms));
    platform.setShape(std::move(shape));
    platform.Reset();
}

bool SectionBuilder::AddMechanismTile(int cell) {
    if (const std::optional<Vec2> direction = DirectionOf(_tiles[cell], Trampolines)) {
        TrampolineController& trampoline = Place(TrampolinePrefab, cell);
        trampoline.setDirection(*direction);
        trampoline.Reset();
        HandToRotor(cell, trampoline);
    } else if (_tiles[cell] == Tile::TimerWall) {
        Spawn(TimerWallPrefab, cell);
    } else {
        return false;
    }
    return true;
}

} // namespace quillrun
