/*
 * Takes the endless run through a door into a bonus zone in a column of its own, and out again at
 * the zone's exit. Breaking a door starts a flight, draws a zone, slides the camera and moves the
 * constructor's offset, so that later sections rise in the new column. The landing closes the hall
 * behind the hero. _bonusZoneActive tells the other methods which zone is on, so leaving must
 * finish all that depends on it before clearing it.
 */
#include "core/Gameplay/Modes/ArcadeMode.h"

#include "core/Constants/GameplayConstants.h"
#include "core/Constants/PhysicsLayer.h"
#include "core/Constants/Tags.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjects/Player/PlayerPrevStateController.h"
#include "core/GameObjects/Scenery/EoloController.h"
#include "core/GameObjects/Scenery/WindController.h"
#include "core/GameObjects/Snakes/SnakeHeadController.h"
#include "core/GameObjects/Snakes/SnakeTrigger.h"
#include "core/GameObjectsPool/GameObjectsPool.h"
#include "core/Gameplay/GameplayController.h"
#include "core/Gameplay/LavaController.h"
#include "core/StagesGenerator/Construction/StageConstructor.h"
#include "engine/Physics/Physics.h"
#include "helpers/ScriptsExtensions/QvListExtension.h"

namespace quillrun {

namespace {

/// The width of a section and of the hall behind its door.
constexpr float BonusZoneDistance = 127 * TileSize;
/// The row in which the hall meets the entry section.
constexpr int PipeEntryRow = 3;
// The same row for the zones other than Pipe.
constexpr int EntryRow = 6;
constexpr int PipeLanes = 3;
/// A grave at least this far above the hero comes along to the new column.
constexpr float GraveOutOfSight = 2;
constexpr int ChaserLength = 40;
/// A snake takes over this many points from the one before it.
constexpr std::size_t InheritedPoints = 3;

int SectionsCountInBonusZone(BonusZoneType type) {
    const auto& zones = GameplayConstants::Instance().bonusZones;
    const auto zone = std::ranges::find(zones, type, &BonusZoneData::type);
    return zone == zones.end() ? 0 : zone->sectionsCount;
}

} // namespace

// Appends to the list, so Generate calls it once, and before StartTimers, which needs the count
// set here.
void ArcadeMode::ReadAvailableBonusZones() {
    const auto& constants = GameplayConstants::Instance();
    for (const BonusZoneData& zone : constants.bonusZones)
        if (zone.isEnabled && !(zone.type == BonusZoneType::Snakes && gc().tuning().disableSnakes))
            _bonusZones.push_back(zone.type);
    _bonusZoneCount = _bonusZones.empty() ? 0 : constants.bonusZoneMaxCount;
}

// The count is of zones still to be played. At 0 the countdown is not started, so it asks for no
// further door.
void ArcadeMode::StartBonusZoneCooldown() {
    if (_bonusZoneCount > 0)
        _bonusZoneCooldown.Start(gc().tuning().zoneBonusCooldown, gc().tuning().zoneBonusCooldownVar);
}

// Inside a bonus zone, or with no zone available, a door gives the long jump and nothing more.
void ArcadeMode::BreakBonusDoor(Node& door) {
    hero().StartLongJump();
    if (!inBonusZone() && !_bonusZones.empty())
        CreateBonusZone(door.position());
    door.Get<GameSuperObject>()->RemoveWithEffect(true);
    gc().PlayHaptic(HapticPattern::Heavy);
    gc().ProcessObjectDestroyed(Tags::BonusDoor);
}

void ArcadeMode::CreateBonusZone(Vec2 door) {
    BeginFlight();
    _bonusZoneActive = QvListExtension::Any(_bonusZones);
    const bool pipe = _bonusZoneActive == BonusZoneType::Pipe;
    const bool toTheLeft = door.x <= columnX();
    const float shift = toTheLeft ? -BonusZoneDistance : BonusZoneDistance;

    // The door's mirror image about the old column, moved to the new one. With the column at 0, a
    // door at -1 and a shift of -10 the mouth is at -9, on the side of the new column that faces
    // the old. It is measured from the old column, hence before the slide.
    _hallMouth = {2 * columnX() + shift - door.x, door.y};
    gc().camera().SlideTo(columnX() + shift);
    if (_grave->position().y - hero().position().y >= GraveOutOfSight)
        _grave->setLocalX(_grave->localPosition().x + shift);
    if (pipe) {
        _eolo->node().setLocalPosition({columnX(), door.y - TileHalfSize});
        _eolo->node().SetActive(true);
        hero().setRunning(true);
        _wind->Show({columnX(), gc().camera().position().y}, 1, PipeLanes * TileSize);
    }
    // With rising off, the lava stays down once it has sunk; DeactivateBonusZone turns rising on
    // again.
    gc().lava().setRising(false);
    gc().lava().InvertLava();

    StageConstructor& constructor = gc().constructor();
    // Lowers the entry section by its entry row, so that this row lies level with the door: 3
    // tiles down for Pipe, 6 for the others.
    constructor.setSectionOffset(
        {constructor.sectionOffset().x + shift, door.y - (pipe ? PipeEntryRow : EntryRow) * TileSize});
    // The planner must be in the zone before the next line asks it for a section.
    _planner.BeginBonusZone(_bonusZoneActive, SectionsCountInBonusZone(_bonusZoneActive));
    AddGameSectionArcade(toTheLeft, false);
}

// The camera would not follow a hero who dashed back to the old column.
void ArcadeMode::CloseBonusHall() const {
    if (!Physics::OverlapPoint(_hallMouth, Layers(PhysicsLayer::Walls)))
        gc().constructor().AddExtraBricks(_hallMouth, 1, _wallActiveIndex);
}

// The bricks come before DeactivateBonusZone, because their number depends on the zone type that
// it clears.
void ArcadeMode::LeaveBonusZone(Vec2 exit) {
    hero().Launch(exit + Direction::Up * TileSize, Direction::Up);
    CloseZoneWithBricks(exit.y);
    DeactivateBonusZone();
    for (GameSuperObject* other : GameObjectsPool::Instance().FindWithTag(Tags::ZoneExit))
        if (Approximately(other->node().position().y, exit.y))
            other->RemoveWithEffect(true);
}

void ArcadeMode::CloseZoneWithBricks(float positionY) const {
    // Three bricks start one tile left of the column's middle, as 3 / 2 is 1; a single brick sits
    // in the middle.
    const int count = _bonusZoneActive == BonusZoneType::Pipe ? PipeLanes : 1;
    gc().constructor().AddExtraBricks({columnX() - static_cast<float>(count / 2) * TileSize, positionY},
                                      count, _wallActiveIndex);
}

void ArcadeMode::DeactivateBonusZone() {
    // The host must hear of the zone while its type is still known.
    gc().host().ProcessCompleteBonusZone(_bonusZoneActive);
    _bonusZoneActive = BonusZoneType::Undefined;
    // The first snake of a later zone must not inherit points from this one.
    _newSnake = nullptr;
    hero().setRunning(false);
    _eolo->node().SetActive(false);
    _wind->Hide();
    gc().lava().setRising(true);
    // Counted down before the cooldown is asked for: a count of 1 falls to 0 and no countdown
    // starts.
    --_bonusZoneCount;
    StartBonusZoneCooldown();
}

// The path comes from the trigger, which must hold at least one point, or else from the last three
// checkpoints of the snake before: of five, the third to the fifth. Failing both, the snake starts
// at the hero's checkpoint.
void ArcadeMode::RunNewSnake(const SnakeTrigger* trigger) {
    if (_bonusZoneActive != BonusZoneType::Snakes || !playerAlive())
        return;
    std::vector<Vec2> path{gc().playerPrevState().node().position()};
    if (trigger)
        path = trigger->points();
    else if (_newSnake && _newSnake->checkpoints().size() >= InheritedPoints)
        path.assign(_newSnake->checkpoints().end() - InheritedPoints, _newSnake->checkpoints().end());

    _newSnake = SnakeHeadPrefab.Place(node());
    _newSnake->Reset(ChaserLength, path.front());
    for (const Vec2 point : std::span(path).subspan(1))
        _newSnake->AddNewCheckpoint(point);
}

void ArcadeMode::ProcessSnakeCollision(SnakeHeadController* head) {
    if (!head || !head->started())
        return;
    if (!gc().IsPowerupActive(PowerupType::Shield))
        return hero().DamageByObject(head->node(), PositionAlign::Player);
    // The shield is spent on this snake, and in a Snakes zone another takes up the chase.
    head->RemoveWithEffect(true);
    gc().ShakeGameWithRotation(1);
    gc().DeactivatePowerup(PowerupType::Shield, Tags::WallSnake);
    RunNewSnake(nullptr);
    gc().ProcessObjectDestroyed(Tags::WallSnake);
}

} // namespace quillrun
