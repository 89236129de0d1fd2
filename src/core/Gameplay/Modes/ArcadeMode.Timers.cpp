/*
 * Counts down to the extras of the endless run: doors, special sections, powerups, monkeys and
 * wall snakes. An expired cooldown raises a request for the section planner, hands the constructor
 * a powerup or puts monkeys straight into the world. Building a section renews the cooldown of its
 * type, so the wait is measured from its placing. Wall snakes take two steps: a request with a
 * height, then the snakes themselves once the hero gets there.
 */
#include "core/Gameplay/Modes/ArcadeMode.h"

#include "core/Constants/GameplayConstants.h"
#include "core/GameObjects/Monkeys/MonkeyGroups.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjects/WallSnakes/SnakeController.h"
#include "core/Gameplay/Endless/WallSnakeRows.h"
#include "core/Gameplay/GameplayController.h"
#include "core/StagesGenerator/Construction/StageConstructor.h"
#include "helpers/ScriptsExtensions/QvListExtension.h"

namespace quillrun {

namespace {

/// The first zones bring in one of these each, and the later ones all.
enum Feature { Monkeys, Platforms, WallSnakes, FeatureCount };
// These are the zones numbered 0 and 1.
constexpr int GentleZones = 2;

bool HasTimedPowerup(const GameplayController& run) {
    using enum PowerupType;
    return std::ranges::any_of(std::array{CoinAddict, ScoreBooster, Magnet, Freeze},
                               [&](PowerupType powerup) { return run.IsPowerupActive(powerup); });
}

} // namespace

void ArcadeMode::StartTimers() {
    ResetPowerupTimer();
    StartBonusZoneCooldown();
    RenewTimerOf(SectionType::Trampolines);
    RenewTimerOf(SectionType::Portals);
}

// If the draw gives WallSnakes in zone 1, just their countdown may start here; from zone 2 on all
// three may. In zone 0 StartAfterFirstZone holds back platforms and wall snakes, which leaves
// monkeys alone. A countdown still running from the zone before is not set back.
void ArcadeMode::StartZoneTimers() {
    const auto& constants = GameplayConstants::Instance();
    const int chosen = Random::Range(0, FeatureCount);
    const auto brings = [&](Feature feature) { return _currentZone >= GentleZones || feature == chosen; };

    if (brings(Monkeys) && !_monkeyCooldown.running())
        _monkeyCooldown.Start(MonkeyCooldown(_currentZone));
    if (brings(Platforms) && !_platformsCooldown.running())
        RenewTimerOf(SectionType::Platforms);
    if (brings(WallSnakes) && !_snakeCooldown.running())
        StartAfterFirstZone(_snakeCooldown, constants.snakeCooldown, constants.snakeCooldownVar);
}

// Called for each section built; types without a cooldown pass through unchanged.
void ArcadeMode::RenewTimerOf(SectionType placed) {
    const auto& constants = GameplayConstants::Instance();
    if (placed == SectionType::Platforms)
        StartAfterFirstZone(_platformsCooldown, constants.platformsCooldown, constants.platformsCooldownVar);
    else if (placed == SectionType::Trampolines)
        _trampolinesCooldown.Start(constants.trampolinesCooldown, constants.trampolinesCooldownVar);
    else if (placed == SectionType::Portals)
        _portalsCooldown.Start(constants.portalsCooldown, constants.portalsCooldownVar);
}

void ArcadeMode::StartAfterFirstZone(Cooldown& cooldown, float seconds, float variation) const {
    if (_currentZone > 0)
        cooldown.Start(seconds, variation);
}

void ArcadeMode::UpdateTimers(float dt) {
    SectionRequests& requests = _planner.requests();
    // The |= keeps a request raised through later frames, in which Tick returns false.
    requests.bonusDoor |= _bonusZoneCooldown.Tick(dt);
    requests.platforms |= _platformsCooldown.Tick(dt);
    requests.trampolines |= _trampolinesCooldown.Tick(dt);
    requests.portals |= _portalsCooldown.Tick(dt);
    // Tick is not reached while a timed powerup works, so the wait for the next one stands still.
    if (!HasTimedPowerup(gc()) && _powerupCooldown.Tick(dt))
        AddPowerup();
    // Freeze halts the countdowns for monkeys and wall snakes, but not those for sections above.
    if (gc().isFrozen())
        return;

    // Tick stands last, so the countdown rests while an earlier condition fails.
    if (!gc().tuning().disableMonkeys && _planner.pastZoneExit() < 0 && _monkeyCooldown.Tick(dt)) {
        _monkeyCooldown.Start(MonkeyCooldown(_currentZone));
        AddMonkeys(node(), MonkeysCount(_currentZone), columnX());
    }
    if (!gc().tuning().disableSnakes && !requests.wallSnake && _snakeCooldown.Tick(dt)) {
        requests.wallSnake = true;
        // The next section begins at this height, and UpdateSnake waits for the hero to reach it.
        _snakesSectionsY = gc().constructor().sectionOffset().y;
    }
}

// A chance is a number of lots: 3 for CoinAddict, 1 for Freeze and 0 for the rest make four lots,
// three of them CoinAddict. If all are 0, the constructor is left as it was.
void ArcadeMode::AddPowerup() const {
    const RunTuning& tuning = gc().tuning();
    std::vector<PowerupType> lots;
    lots.insert(lots.end(), tuning.powerupAddictChance, PowerupType::CoinAddict);
    lots.insert(lots.end(), tuning.powerupFreezeChance, PowerupType::Freeze);
    lots.insert(lots.end(), tuning.powerupMagnetChance, PowerupType::Magnet);
    lots.insert(lots.end(), tuning.powerupScoreChance, PowerupType::ScoreBooster);
    if (!lots.empty())
        gc().constructor().setAddPowerup(QvListExtension::Any(lots));
}

// Also takes back a powerup that the constructor has been given but not yet placed.
void ArcadeMode::ResetPowerupTimer() {
    gc().constructor().setAddPowerup(PowerupType::Undefined);
    _powerupCooldown.Start(gc().tuning().powerupCooldown, gc().tuning().powerupCooldownVar);
}

// DoUpdate calls this even in flights and bonus zones, hence its own test of _betweenZones.
void ArcadeMode::UpdateSnake() {
    if (!_planner.requests().wallSnake || _betweenZones || hero().position().y < _snakesSectionsY)
        return;
    SnakeController::AddSnakes(node(), DrawWallSnakeRows({columnX(), _snakesSectionsY}, _currentZone));
    ResetSnakesCooldown();
}

// BeginFlight calls this too, so a request still waiting at a door or exit is dropped.
void ArcadeMode::ResetSnakesCooldown() {
    const auto& constants = GameplayConstants::Instance();
    _planner.requests().wallSnake = false;
    StartAfterFirstZone(_snakeCooldown, constants.snakeCooldown, constants.snakeCooldownVar);
}

} // namespace quillrun
