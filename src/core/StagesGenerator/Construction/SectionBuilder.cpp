/*
 * Runs the six passes that turn one grid into objects. The first pass rewrites codes in _tiles, by
 * mirroring, removing enemies and settling coins, and the later ones place the objects. Rotors
 * come ahead of what they carry, and the last pass offers each cell still filled to one Add
 * function after another until one accepts it. Counts, gems and snake food positions are gathered
 * in the StageConstructor, so they add up over its sections.
 */
#include "core/StagesGenerator/Construction/SectionBuilder.h"

#include "core/GameObjects/Pickups/CloseBrickController.h"
#include "core/GameObjects/Pickups/CoinController.h"
#include "core/GameObjects/Pickups/ColorTileController.h"
#include "core/GameObjects/Pickups/ExitController.h"
#include "core/GameObjects/Pickups/GemController.h"
#include "core/GameObjects/Pickups/LetterController.h"
#include "core/GameObjects/Pickups/PowerupController.h"
#include "core/GameObjects/Pickups/StarController.h"
#include "core/Gameplay/GameplayController.h"
#include "core/StagesGenerator/Construction/StageConstructor.h"
#include "engine/Core/Random.h"

namespace quillrun {

namespace {

using Tile = LevelTileType;

/// Unlike a flipped stage, a mirrored section also turns its platforms and teeth.
Tile Mirrored(Tile tile) {
    switch (tile) {
    case Tile::PlatformRight: return Tile::PlatformLeft;
    case Tile::PlatformLeft: return Tile::PlatformRight;
    case Tile::BonusTeethRight: return Tile::BonusTeethLeft;
    case Tile::BonusTeethLeft: return Tile::BonusTeethRight;
    default: return StageInfo::HorizontalFlippedTile(tile);
    }
}

// An empty result, as for Undefined, leaves the grid without a powerup.
std::optional<Tile> TileOf(PowerupType powerup) {
    switch (powerup) {
    case PowerupType::CoinAddict: return Tile::PowerupCoinAddict;
    case PowerupType::ScoreBooster: return Tile::PowerupScoreBoost;
    case PowerupType::Magnet: return Tile::PowerupMagnet;
    case PowerupType::Freeze: return Tile::PowerupFreeze;
    default: return std::nullopt;
    }
}

} // namespace

// _tiles is filled from the member, as the parameter has been moved from by then. This relies on
// _settings being declared before _tiles.
SectionBuilder::SectionBuilder(StageConstructor& constructor, SectionSettings settings, Vec2 offset,
                               bool queued)
    : _constructor(constructor), _settings(std::move(settings)), _offset(offset), _queued(queued),
      _tiles(_settings.tiles.ToVector()) {}

GameplayController& SectionBuilder::gc() const {
    return *_constructor->_run;
}

Node& SectionBuilder::parent() const {
    return _constructor->node();
}

// _offset is the centre of cell 0. In a grid 10 wide, cell 23 is column 3, row 2, and lies 3 tiles
// right of it and 2 above.
Vec2 SectionBuilder::PositionOf(int cell) const {
    return _offset + Vec2i{ColumnOf(cell), RowOf(cell)}.ToVec2() * TileSize;
}

// Searches from the end, so the highest cell wins when the code occurs more than once.
std::optional<int> SectionBuilder::LastCellWith(LevelTileType tile) const {
    for (int cell = cellCount() - 1; cell >= 0; --cell)
        if (_tiles[cell] == tile)
            return cell;
    return std::nullopt;
}

void SectionBuilder::RunPass(int pass) {
    switch (pass) {
    case 0:
        if (_settings.inverted)
            InvertSectionLines();
        if (_settings.removeEnemies)
            RemoveEnemies();
        return ProcessPointsAndCoins();
    case 1: return _queued ? ProcessNewSnakes() : ProcessMonkeysAndSnakes();
    case 2:
        // Must run before AddWalls, which looks up each wall's rotor right after placing it.
        AddRotors();
        if (!_queued)
            AddWallsSwitchers();
        return AddWalls();
    case 3: AddPortals(); return AddLightBalls();
    case 4: return AddPlatforms();
    default: AddBats(); return AddOthersTiles();
    }
}

// Both steps are needed: the first moves the tiles, the second turns them. In a row of three, a
// PlatformRight in column 0 ends in column 2 as a PlatformLeft.
void SectionBuilder::InvertSectionLines() {
    for (int row = 0; row < _settings.height; ++row)
        std::ranges::reverse(std::span(_tiles).subspan(CellAt(0, row), _settings.width));
    std::ranges::transform(_tiles, _tiles.begin(), Mirrored);
}

// The cell of an enemy that sits in a wall becomes Wall, so that the rock is left without a hole.
void SectionBuilder::RemoveEnemies() {
    for (Tile& tile : _tiles)
        if (const EnemyType enemy = StageInfo::GetEnemyType(tile); enemy != EnemyType::None)
            tile = enemy == EnemyType::InWall ? Tile::Wall : Tile::None;
}

void SectionBuilder::ProcessPointsAndCoins() {
    const bool boss = gc().gameplayType() == GameplayType::Boss;
    const bool dotless = boss || gc().gameplayType() == GameplayType::Lava;
    std::vector<int> coinCells;
    for (int cell = 0; cell < cellCount(); ++cell) {
        Tile& tile = _tiles[cell];
        if (tile == Tile::Coin) {
            // Noted before the rule may change the code, so a powerup can also take a cell whose
            // coin was turned into something else.
            coinCells.push_back(cell);
            tile = _constructor->_coinRule.ProcessCoin(gc(), _settings.bonusSection);
        } else if (tile == Tile::SnakeFood) {
            _constructor->_snakeFoodPositions.push_back(PositionOf(cell));
        } else if ((tile == Tile::Ice && boss) || (tile == Tile::Dot && dotless)) {
            tile = Tile::None;
        }
    }

    if (coinCells.empty())
        return;
    // The exchange clears the request as it is used. A grid without coin cells leaves it pending,
    // because the return above comes first.
    if (const std::optional<Tile> powerup =
            TileOf(std::exchange(_constructor->_addPowerup, PowerupType::Undefined)))
        _tiles[coinCells[Random::Range(0, static_cast<int>(coinCells.size()))]] = *powerup;
}

void SectionBuilder::AddOthersTiles() {
    for (int cell = 0; cell < cellCount(); ++cell)
        if (_tiles[cell] != Tile::None && !AddDotTile(cell) && !AddPickupTile(cell) && !AddHazardTile(cell))
            AddMechanismTile(cell);
}

bool SectionBuilder::AddDotTile(int cell) {
    switch (_tiles[cell]) {
    case Tile::Dot: Spawn(DotPrefab, cell); break;
    case Tile::Coin: Spawn(CoinPrefab, cell); break;
    case Tile::Scull: Spawn(ScullPrefab, cell); break;
    case Tile::Flag: Spawn(FlagPrefab, cell); break;
    case Tile::Dice: Spawn(DicePrefab, cell); break;
    case Tile::Pick: Spawn(PickPrefab, cell); break;
    case Tile::Letter: AddLetter(cell); break;
    default: return false;
    }
    // Reached only when a case above matched; any other code has returned already. A letter counts
    // too, even when AddLetter puts a plain dot in its place.
    ++_constructor->_dotsCount;
    return true;
}

bool SectionBuilder::AddPickupTile(int cell) {
    switch (_tiles[cell]) {
    case Tile::Exit: HandToRotor(cell, Spawn(ExitPrefab, cell)); break;
    case Tile::Star: Spawn(StarPrefab, cell); break;
    case Tile::Ice: Spawn(IcePrefab, cell); break;
    case Tile::CloseBrick: Spawn(CloseBrickPrefab, cell).setWallIndex(_settings.wallsIndex); break;
    case Tile::Bomb: AddBomb(cell); break;
    case Tile::GemGood: _constructor->_gemsGood.push_back(Spawn(GemGoodPrefab, cell)); break;
    case Tile::GemBad: _constructor->_gemsBad.push_back(Spawn(GemBadPrefab, cell)); break;
    case Tile::PowerupCoinAddict: Spawn(PowerupPrefab(PowerupType::CoinAddict), cell); break;
    case Tile::PowerupScoreBoost: Spawn(PowerupPrefab(PowerupType::ScoreBooster), cell); break;
    case Tile::PowerupMagnet: Spawn(PowerupPrefab(PowerupType::Magnet), cell); break;
    case Tile::PowerupFreeze: Spawn(PowerupPrefab(PowerupType::Freeze), cell); break;
    case Tile::ZoneExit: Spawn(ZoneExitPrefab, cell); break;
    case Tile::BonusDoor:
        AddBonusHall(cell);
        Spawn(BonusDoorPrefab, cell);
        break;
    case Tile::ColorTile:
        Spawn(ColorTilePrefab, cell);
        ++_constructor->_colorTileCount;
        break;
    default: return false;
    }
    return true;
}

void SectionBuilder::AddLetter(int cell) {
    const std::u16string& letters = gc().parameters().letters;
    if (letters.empty()) {
        Spawn(DotPrefab, cell);
        return;
    }
    // The character is copied, so it stays valid for the call to RedeemLetter whatever that does
    // to the run's letters.
    const char16_t letter = letters[Random::Range(0, static_cast<int>(letters.size()))];
    Spawn(LetterPrefab, cell).setLetter(letter);
    gc().RedeemLetter(letter);
}

} // namespace quillrun
