#pragma once

#include "core/Gameplay/Endless/Cooldown.h"
#include "core/Gameplay/Endless/WallStyles.h"
#include "core/Gameplay/Modes/EndlessMode.h"

namespace quillrun {

class EoloController;
class SnakeHeadController;
class SnakeTrigger;
class WindController;

/// The endless climb for a score. It leads through ever longer and harder zones with a flight between them.
/// Timers bring in special sections, powerups, monkeys and wall snakes, and now and then a door to a bonus
/// zone, which is built off to one side; the climb goes on from there.
class ArcadeMode final : public EndlessMode {
public:
    /// The best distance so far, in tiles, is marked with a grave; 0 for none.
    explicit ArcadeMode(int prevDistance) : _prevDistance(prevDistance) {}

    /// From 0.
    int currentZone() const { return _currentZone; }
    /// Starts a chasing snake at a trigger, or without one near the end of the last snake's path. Does so
    /// only in a Snakes zone, and while the hero lives.
    void RunNewSnake(const SnakeTrigger* trigger);

    void Generate() override;
    void DoUpdate(float dt) override;
    void DoFixedUpdate() override;
    void ProcessContact(Node& other) override;
    void OnPlayerLanded() override;
    void OnFreezeStarted() override { _planner.requests().wallSnake = false; }
    void ResetPowerupTimer() override;
    void OnCompleted() override {}
    void OnReviving() override { ResetSnakesCooldown(); }
    void OnRevived() override { RunNewSnake(nullptr); }

    bool betweenZones() const override { return _betweenZones; }
    BonusZoneType bonusZoneActive() const override { return _bonusZoneActive; }
    bool generatingBonusSections() const override { return _planner.generatingBonusSections(); }

private:
    bool inBonusZone() const { return _bonusZoneActive != BonusZoneType::Undefined; }
    float columnX() const;

    // ArcadeMode.cpp
    void AddScenery();
    void SetZoneSettingsArcade(int zoneIndex);
    void AddGameSectionArcade(bool forceInvert, bool instant);
    void ChangeActiveColorSet();
    void UpdateWindState() const;
    void PassZoneExit(const Node& exit);
    void BeginFlight();
    void ChangeZone(Vec2 exitPosition);

    // ArcadeMode.Timers.cpp
    void StartTimers();
    void StartZoneTimers();
    void UpdateTimers(float dt);
    void RenewTimerOf(SectionType placed);
    /// Some features are not met in the first zone.
    void StartAfterFirstZone(Cooldown& cooldown, float seconds, float variation) const;
    void AddPowerup() const;
    void UpdateSnake();
    void ResetSnakesCooldown();

    // ArcadeMode.BonusZones.cpp
    void ReadAvailableBonusZones();
    void StartBonusZoneCooldown();
    void BreakBonusDoor(Node& door);
    void CreateBonusZone(Vec2 door);
    void CloseBonusHall() const;
    void LeaveBonusZone(Vec2 exit);
    void CloseZoneWithBricks(float positionY) const;
    void DeactivateBonusZone();
    void ProcessSnakeCollision(SnakeHeadController* head);

    int _prevDistance;
    Ref<EoloController> _eolo;
    Ref<WindController> _wind;
    Ref<Node> _grave;

    int _currentZone = 0;
    bool _betweenZones = false;
    float _zoneExitY = 0;
    /// The height gained in flights, which is no distance.
    float _playerPositionOffset = 0;
    WallStyles _styles;
    int _wallActiveIndex = 0;

    Cooldown _platformsCooldown;
    Cooldown _trampolinesCooldown;
    Cooldown _portalsCooldown;
    Cooldown _bonusZoneCooldown;
    Cooldown _powerupCooldown;
    Cooldown _monkeyCooldown;
    Cooldown _snakeCooldown;
    /// Where the sections for the next wall snake begin.
    float _snakesSectionsY = 0;

    std::vector<BonusZoneType> _bonusZones;
    /// How many more this run may have.
    int _bonusZoneCount = 0;
    BonusZoneType _bonusZoneActive = BonusZoneType::Undefined;
    /// The tile at which the hall opens into the bonus zone.
    Vec2 _hallMouth;
    Ref<SnakeHeadController> _newSnake;
};

} // namespace quillrun
