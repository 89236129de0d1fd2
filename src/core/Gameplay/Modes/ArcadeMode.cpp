/*
 * Drives the endless climb: it builds sections ahead of the hero, leads him from zone to zone and
 * reports his distance. Generate fills the first screen; from then on DoFixedUpdate adds sections
 * and moves the camera, while DoUpdate runs the timers and scenery. ProcessContact sends exits,
 * doors and snakes to their handlers. A flight lasts from BeginFlight to OnPlayerLanded, and
 * _betweenZones marks it, so that timers and wall snakes wait until the hero is down.
 */
#include "core/Gameplay/Modes/ArcadeMode.h"

#include "core/Constants/ForZone.h"
#include "core/Constants/GameplayConstants.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjects/Scenery/EoloController.h"
#include "core/GameObjects/Scenery/WindController.h"
#include "core/GameObjects/Snakes/SnakeHeadController.h"
#include "core/GameObjects/Snakes/SnakeTailController.h"
#include "core/GameObjects/Snakes/SnakeTrigger.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/GameObjects/Walls/WallController.h"
#include "core/Gameplay/GameplayController.h"
#include "core/Gameplay/RunMaterials.h"
#include "core/StagesGenerator/Construction/StageConstructor.h"
#include "engine/Scene/Instantiate.h"

namespace quillrun {

namespace {

// Sideways from the run's node, to the left or right by chance.
constexpr float GraveOffset = 0.75f;
/// The tiles between the two walls of a hall.
constexpr int HallTiles = SectionWidth - 2;
/// The hall is closed this far below the hero after a flight.
constexpr float FloorDepth = 7 * TileSize;
/// The flight section at which the walls take their new colours.
constexpr int ColorChangeSection = 9;
constexpr float ColorChangeSeconds = 1;
/// A Freeze with more time left than this still hides the walls' colour.
constexpr float FreezeWarningSeconds = 2;
/// The wind's streaks begin up to this far below it.
constexpr float WindReach = 1.42f;

} // namespace

// Read from the camera at each call, so that what is placed follows the column into a bonus zone.
float ArcadeMode::columnX() const {
    return gc().camera().columnX();
}

void ArcadeMode::Generate() {
    _wallActiveIndex = gc().parameters().wallIndex;
    AddScenery();
    ReadAvailableBonusZones();
    StartTimers();
    // The planner needs the zone's chances before the loop asks it for sections.
    SetZoneSettingsArcade(0);
    for (int built = 0; built < SectionsOnScreen; ++built)
        AddGameSectionArcade(false, true);
}

void ArcadeMode::AddScenery() {
    _eolo = Instantiate(node(), EoloController::Template);
    _wind = Instantiate(node(), WindController::Template);

    const float side = Random::Value() > 0.5f ? 1 : -1;
    // Stands as many tiles up as the previous distance: 120 puts it at 120 tiles, and 0 hides it.
    _grave = AddPart(node(), "grave", {side * GraveOffset, static_cast<float>(_prevDistance) * TileSize});
    AddSprite(*_grave, "run/scenery/grave", SortingLayer::Mechanism);
    _grave->SetActive(_prevDistance > 0);
}

void ArcadeMode::SetZoneSettingsArcade(int zoneIndex) {
    // Set first, because StartZoneTimers reads it.
    _currentZone = zoneIndex;
    _planner.SetChances(ForZone(GameplayConstants::Instance().arcadeSectionsChances, zoneIndex));
    _planner.ShuffleHazards();
    StartZoneTimers();
}

void ArcadeMode::AddGameSectionArcade(bool forceInvert, bool instant) {
    ArcadeSectionInfo section = _planner.CalculateNextGameSection();
    // forceInvert can add an inversion but not undo one that the planner chose.
    section.inverted |= forceInvert;
    RenewTimerOf(section.type);
    BuildSection(section, _planner.usesBonusWalls() ? BonusWallSet : _wallActiveIndex, instant);
    if (!generatingBonusSections() && _planner.pastZoneExit() == ColorChangeSection &&
        !gc().parameters().keepWallColor)
        ChangeActiveColorSet();
    // The tests above need the planner as it stood for this section, so it moves on last.
    _planner.Advance(_currentZone);
}

// Without Freeze both inks fade over a second. With 5 seconds of Freeze left both are set at once,
// unseen; with 1.5 left the second is set at once and the first fades.
void ArcadeMode::ChangeActiveColorSet() {
    const ColorPair from = gc().wallColors();
    const ColorPair to = _styles.NextColors();
    if (!gc().isFrozen()) {
        Animate(*this).Value(0, 1, ColorChangeSeconds, [this, from, to](float share) {
            gc().setWallColors({Lerp(from.first, to.first, share), Lerp(from.second, to.second, share)});
        });
        return;
    }
    // The frost hides every ink but, in its last seconds, the walls' first one: only that one fades.
    if (gc().powerupTime(PowerupType::Freeze) > FreezeWarningSeconds)
        return gc().setWallColors(to);
    gc().setWallColors({from.first, to.second});
    Animate(*this).Value(0, 1, ColorChangeSeconds, [this, from, to](float share) {
        gc().setWallColors({Lerp(from.first, to.first, share), to.second});
        // While frost lasts, setWallColors leaves the materials alone, so the visible ink is
        // written here. The test is repeated at each step because Freeze may end during the fade.
        if (gc().isFrozen())
            RunMaterials::current().walls.SetColor(Material::FirstInk, gc().wallsColor());
    });
}

void ArcadeMode::DoUpdate(float dt) {
    if (_eolo->node().active())
        _eolo->DoUpdate(dt);
    _wind->DoUpdate(dt);
    // Time spent in flights and bonus zones does not bring the next extra closer.
    if (gc().enemiesActivated() && !inBonusZone() && !_betweenZones)
        UpdateTimers(dt);
    UpdateSnake();
}

void ArcadeMode::DoFixedUpdate() {
    const float heroY = hero().position().y;
    // A long jump is not reported, since the height of a flight between zones is taken off only at
    // the landing.
    if (playerAlive() && hero().state() != PlayerState::LongJump)
        gc().host().UpdateDistance(RoundToInt((heroY - _playerPositionOffset) / TileSize));
    // Adds at most one section in a step, which spreads the building over time.
    if (needsSection())
        AddGameSectionArcade(false, false);
    if (hero().runSpeed() > 0)
        gc().camera().Lead(heroY, hero().running());
    else
        gc().camera().Climb(heroY);
    // Comes after the camera has moved, so that the wind takes its new position.
    UpdateWindState();
}

void ArcadeMode::UpdateWindState() const {
    const Vec2 camera = gc().camera().position();
    const Vec2 eolo = _eolo->node().position();
    const bool inShaft = _bonusZoneActive == BonusZoneType::Pipe;
    // In the shaft the wind keeps to its source and stays at least WindReach above it: with the
    // source at 10 and the camera at 10.5 it is put at 11.42, with the camera at 12 at 12.
    _wind->node().setPosition(inShaft ? Vec2{eolo.x, std::max(camera.y, eolo.y + WindReach)} : camera);
}

void ArcadeMode::ProcessContact(Node& other) {
    const std::string& tag = other.tag();
    if (tag == Tags::ZoneExit) {
        PassZoneExit(other);
    } else if (tag == Tags::BonusDoor) {
        BreakBonusDoor(other);
    } else if (tag == Tags::SnakeHead) {
        ProcessSnakeCollision(other.Get<SnakeHeadController>());
    } else if (tag == Tags::SnakeTail) {
        // Touching the tail counts as touching the head it belongs to.
        ProcessSnakeCollision(other.Get<SnakeTailController>()->snakeHead());
    } else if (auto* trigger = other.Get<SnakeTrigger>()) {
        // The trigger is removed only after the new snake has taken its points.
        RunNewSnake(trigger);
        trigger->RemoveWithEffect(false);
    }
}

// Leaving a bonus zone goes on in the same numbered zone; an ordinary exit raises the number.
void ArcadeMode::PassZoneExit(const Node& exit) {
    if (inBonusZone()) {
        LeaveBonusZone(exit.position());
    } else {
        hero().StartLongJump();
        ChangeZone(exit.position());
    }
    gc().PlayHaptic(HapticPattern::Heavy);
    gc().ProcessObjectDestroyed(Tags::Ice);
}

// Shared by doors and ordinary exits. The mark set here stays until the next landing.
void ArcadeMode::BeginFlight() {
    GameplayController::DoTrapsDeactivate.Raise();
    ResetSnakesCooldown();
    _betweenZones = true;
}

void ArcadeMode::ChangeZone(Vec2 exitPosition) {
    _zoneExitY = exitPosition.y;
    // Runs while the old number still holds, so leaving zone 0 starts no wall snake countdown
    // here; StartZoneTimers then decides for the new zone.
    BeginFlight();
    SetZoneSettingsArcade(_currentZone + 1);
    if (!gc().parameters().keepWallIndex)
        _wallActiveIndex = _styles.NextWallIndex();
    // A grave that is still ahead belongs beyond the flight, whose length is known only at the landing.
    if (_grave->position().y > _zoneExitY)
        _grave->SetActive(false);
    _wind->Show(gc().camera().position(), -1, HallTiles * TileSize);
    gc().host().ProcessArcadeZoneChanged();
}

void ArcadeMode::OnPlayerLanded() {
    // Clears the mark as it reads it, so only the first landing after a flight goes further.
    if (!std::exchange(_betweenZones, false))
        return;
    // In Pipe the wind blows on after the landing, until the zone ends.
    if (_bonusZoneActive != BonusZoneType::Pipe)
        _wind->Hide();
    if (inBonusZone())
        return CloseBonusHall();

    const float heroY = hero().position().y;
    gc().constructor().AddExtraBricks({columnX() - HallTiles / 2 * TileSize, heroY - FloorDepth}, HallTiles,
                                      _wallActiveIndex);
    const float flight = heroY - _zoneExitY;
    // Takes the flight out of the distance: from an exit at 50 tiles to a landing at 80 the offset
    // grows by 30, and the hero again counts 50.
    _playerPositionOffset += flight;
    if (_grave->position().y > _zoneExitY) {
        // A grave at 60 tiles moves to 90 in that case, and so still marks a distance of 60.
        _grave->setLocalY(_grave->localPosition().y + flight);
        _grave->SetActive(true);
    }
    gc().host().ProcessCompleteFlights();
}

} // namespace quillrun
