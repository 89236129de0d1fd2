/*
 * Turns the hazard codes of a section's tile grid into game objects. ProcessMonkeysAndSnakes and
 * AddBats walk the whole grid and overwrite the codes they use with ordinary tiles, so that later
 * steps see plain walls, coins or floor. AddHazardTile handles a single cell and leaves its code
 * in place. Objects that face a way get their direction first and are then reset.
 */
#include "core/StagesGenerator/Construction/SectionBuilder.h"

#include "core/GameObjects/Hazards/BatController.h"
#include "core/GameObjects/Hazards/CannonController.h"
#include "core/GameObjects/Hazards/FishController.h"
#include "core/GameObjects/Hazards/MSpikesController.h"
#include "core/GameObjects/Hazards/TeethController.h"
#include "core/GameObjects/Monkeys/TriggerMonkey.h"
#include "core/GameObjects/WallSnakes/TriggerSnake.h"
#include "core/Gameplay/GameplayController.h"
#include "core/StagesGenerator/Construction/DirectedTiles.h"

namespace quillrun {

namespace {

using Tile = LevelTileType;

// The three codes that together describe one snake: where its line starts, where it ends and the
// cell that sets it off.
struct WallSnakeCodes {
    Tile entry;
    Tile exit;
    Tile trigger;
};

// Each row can give one snake, so a section has at most six.
constexpr std::array<WallSnakeCodes, 6> WallSnakes{{
    {Tile::SnakeEnter1, Tile::SnakeExit1, Tile::SnakeTrigger1},
    {Tile::SnakeEnter2, Tile::SnakeExit2, Tile::SnakeTrigger2},
    {Tile::SnakeEnter3, Tile::SnakeExit3, Tile::SnakeTrigger3},
    {Tile::SnakeEnter4, Tile::SnakeExit4, Tile::SnakeTrigger4},
    {Tile::SnakeEnter5, Tile::SnakeExit5, Tile::SnakeTrigger5},
    {Tile::SnakeEnter6, Tile::SnakeExit6, Tile::SnakeTrigger6},
}};

/// The triggers that call one, two and three monkeys.
constexpr std::array MonkeyTriggers{Tile::MonkeysTrigger1, Tile::MonkeysTrigger2, Tile::MonkeysTrigger3};

constexpr DirectedTiles Bats{{{Tile::BatRight, Direction::Right},
                              {Tile::BatLeft, Direction::Left},
                              {Tile::BatUp, Direction::Up},
                              {Tile::BatDown, Direction::Down}}};
constexpr DirectedTiles Cannons{{{Tile::CannonRight, Direction::Right},
                                 {Tile::CannonLeft, Direction::Left},
                                 {Tile::CannonUp, Direction::Up},
                                 {Tile::CannonDown, Direction::Down}}};

} // namespace

void SectionBuilder::ProcessMonkeysAndSnakes() {
    for (int cell = 0; cell < cellCount(); ++cell) {
        const auto trigger = std::ranges::find(MonkeyTriggers, _tiles[cell]);
        if (trigger == MonkeyTriggers.end())
            continue;
        // The place in MonkeyTriggers gives the count, so the order of that array matters:
        // MonkeysTrigger2 is at 1 and calls two monkeys.
        Spawn(TriggerMonkeyPrefab, cell)
            .setMonkeysCount(static_cast<int>(trigger - MonkeyTriggers.begin()) + 1);
        _tiles[cell] = Tile::Coin;
    }

    // Returns the cell that it rewrote, or nothing when the section lacks the code.
    const auto replaceLast = [this](Tile code, Tile replacement) {
        const std::optional<int> cell = LastCellWith(code);
        if (cell)
            _tiles[*cell] = replacement;
        return cell;
    };
    for (const WallSnakeCodes& codes : WallSnakes) {
        // All three replacements run before the test below, so an incomplete snake still leaves
        // plain walls and a coin instead of raw codes.
        const std::optional<int> entry = replaceLast(codes.entry, Tile::Wall);
        const std::optional<int> exit = replaceLast(codes.exit, Tile::Wall);
        const std::optional<int> trigger = replaceLast(codes.trigger, Tile::Coin);
        if (entry && exit && trigger)
            AddWallSnake(*entry, *exit, *trigger);
    }
}

// Describes the straight line from entry to exit and hands it to a trigger. For an entry in column
// 2 and an exit in column 6, span is 4 and the cells in columns 3, 4 and 5 are read; with walls in
// 3 and 5, gaps becomes 0, 1, 0.
void SectionBuilder::AddWallSnake(int entryCell, int exitCell, int triggerCell) {
    // The line needs the brick itself, so the entry's wall is placed here and its cell recoded
    // from Wall to WallEmpty.
    SnakeLine line{.firstBrick = PlaceWall(entryCell)};
    _tiles[entryCell] = Tile::WallEmpty;

    const int columns = ColumnOf(exitCell) - ColumnOf(entryCell);
    // A difference in columns takes precedence; rows count only when both ends share a column. The
    // sign gives the direction and the size gives the length.
    const int span = columns != 0 ? columns : RowOf(exitCell) - RowOf(entryCell);
    const Vec2i step = (columns != 0 ? Vec2i{1, 0} : Vec2i{0, 1}) * (span > 0 ? 1 : -1);
    line.direction = step.ToVec2();
    // Starts at 1 and stops short of span, so neither the entry nor the exit is in the list.
    for (int i = 1; i < std::abs(span); ++i)
        line.gaps.push_back(IsTileWall(_tiles[entryCell + CellAt(step.x, step.y) * i]) ? 0 : 1);
    // With entry and exit side by side there is nothing between them, and no trigger is spawned.
    if (!line.gaps.empty())
        Spawn(TriggerSnakePrefab, triggerCell).setSnakeLine(std::move(line));
}

// Never null, since Place gives a reference.
WallController* SectionBuilder::PlacePopOutBlock(int cell) const {
    return &Place(MSpikesPrefab, cell);
}

void SectionBuilder::AddBats() {
    for (int cell = 0; cell < cellCount(); ++cell) {
        const std::optional<Vec2> direction = DirectionOf(_tiles[cell], Bats);
        if (!direction)
            continue;
        BatController& bat = Place(BatPrefab, cell);
        bat.setMoveDirection(*direction);
        bat.Reset();
        // The bat moves away from its cell, which must then hold what an open cell holds in this
        // mode: a tile to colour in Color, nothing elsewhere.
        _tiles[cell] = gc().gameplayType() == GameplayType::Color ? Tile::ColorTile : Tile::None;
    }
}

// Returns whether the tile was one of these hazards; on false nothing was built and the caller
// still has to deal with the cell. Bat codes also give false, as they belong to AddBats.
bool SectionBuilder::AddHazardTile(int cell) {
    const Tile tile = _tiles[cell];
    if (const std::optional<Vec2> direction = DirectionOf(tile, Cannons)) {
        CannonController& cannon = Place(CannonPrefab, cell);
        cannon.setDirection(*direction);
        cannon.Reset();
        HandToRotor(cell, cannon);
    } else if (tile == Tile::BonusTeethRight || tile == Tile::BonusTeethLeft) {
        TeethController& teeth = Place(TeethPrefab, cell);
        teeth.setDirection(tile == Tile::BonusTeethRight ? Direction::Right : Direction::Left);
        teeth.Reset();
    } else if (tile == Tile::Fish) {
        Spawn(FishPrefab, cell);
    } else {
        return false;
    }
    return true;
}

} // namespace quillrun
