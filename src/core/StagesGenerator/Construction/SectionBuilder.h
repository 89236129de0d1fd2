#pragma once

#include "core/GameObjects/Walls/WallNeighbours.h"
#include "core/GameObjectsPool/Prefab.h"
#include "core/StagesGenerator/Construction/SectionSettings.h"
#include "engine/Core/Ref.h"

#include <map>
#include <optional>
#include <vector>

namespace quillrun {

class GameplayController;
class RotorController;
class StageConstructor;
class WallController;

/// Builds one grid, in passes over a working copy of it. Each pass places one family of objects and clears or
/// rewrites the cells that it has used. A cell is an index into the grid.
class SectionBuilder {
public:
    static constexpr int PassCount = 6;

    /// Whether the code is drawn as part of the rock.
    static bool IsTileWall(LevelTileType tile);

    /// A queued section has chasing snakes, where another has monkeys, wall snakes and switches.
    SectionBuilder(StageConstructor& constructor, SectionSettings settings, Vec2 offset, bool queued);

    /// Call it with each number below PassCount in turn.
    void RunPass(int pass);

private:
    GameplayController& gc() const;
    Node& parent() const;
    int cellCount() const { return static_cast<int>(_tiles.size()); }
    int ColumnOf(int cell) const { return cell % _settings.width; }
    int RowOf(int cell) const { return cell / _settings.width; }
    int CellAt(int column, int row) const { return row * _settings.width + column; }
    Vec2 PositionOf(int cell) const;
    std::optional<int> LastCellWith(LevelTileType tile) const;

    /// Place leaves the object to be set up and Reset; Spawn resets it.
    template <class T>
    T& Place(const Prefab<T>& prefab, int cell) const {
        return prefab.Place(parent(), PositionOf(cell));
    }
    template <class T>
    T& Spawn(const Prefab<T>& prefab, int cell) const {
        return prefab.Spawn(parent(), PositionOf(cell));
    }

    // SectionBuilder.cpp
    void InvertSectionLines();
    void RemoveEnemies();
    void ProcessPointsAndCoins();
    void AddOthersTiles();
    /// What counts towards a stage's dots, and the other things to take. False for any other code.
    bool AddDotTile(int cell);
    bool AddPickupTile(int cell);
    void AddLetter(int cell);

    // SectionBuilder.Walls.cpp
    void AddWalls();
    WallController* PlaceWall(int cell) const;
    WallNeighbours CalculateNeighboursForIndex(int cell) const;
    LevelTileType WallCodeAt(int column, int row) const;
    void AddBonusHall(int doorCell) const;

    // SectionBuilder.Hazards.cpp
    void ProcessMonkeysAndSnakes();
    void AddWallSnake(int entryCell, int exitCell, int triggerCell);
    WallController* PlacePopOutBlock(int cell) const;
    void AddBats();
    /// Cannons, fish and teeth. False for any other code.
    bool AddHazardTile(int cell);

    // SectionBuilder.Mechanisms.cpp
    /// The cell, and all that can be reached from it sideways, upwards and downwards through cells that join.
    std::vector<int> CellsJoinedTo(int firstCell, const std::function<bool(int cell)>& joins) const;
    void AddRotors();
    /// Lets the rotor that is joined to the cell, if any, carry the object.
    void HandToRotor(int cell, GameSuperObject& object) const;
    void AddWallsSwitchers();
    void AddPortals();
    void AddLightBalls();
    void AddPlatforms();
    void AddPlatform(int firstCell);
    /// Trampolines and timer walls. False for any other code.
    bool AddMechanismTile(int cell);

    // SectionBuilder.Modes.cpp
    void ProcessNewSnakes();
    void AddBomb(int cell);

    Ref<StageConstructor> _constructor;
    SectionSettings _settings;
    Vec2 _offset;
    bool _queued;
    std::vector<LevelTileType> _tiles;
    /// By cell: the rotors, and the tiles that they carry.
    std::map<int, Ref<RotorController>> _rotors;
};

} // namespace quillrun
