/*
 * Moves a group of bricks as one body. OnUpdate turns the belt picture and counts down the rest,
 * at whose end the direction flips; OnFixedUpdate moves the node until FindStop reports something
 * in the way, which starts the next rest. The bricks and a riding hero are children of the node,
 * so they move with it.
 */
#include "core/GameObjects/Mechanisms/PlatformController.h"

#include "core/GameObjects/Lanes.h"
#include "core/GameObjects/Mechanisms/Passengers.h"
#include "core/GameObjects/Mechanisms/PlatformBrickController.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/Gameplay/GameplayController.h"

namespace quillrun {

namespace {

constexpr float MoveSpeed = 3.33f;
constexpr float Cooldown = 0.5f;
constexpr LayerMask Hero = Layers(PhysicsLayer::Player);

} // namespace

// The node has no body or picture of its own; the bricks bring both.
const Prefab<PlatformController> PlatformPrefab("platform", [](Node& root) -> PlatformController& {
    return root.Add<PlatformController>();
});

bool PlatformController::HasBrickAt(Vec2i cell) const {
    return std::ranges::find(_shape, cell) != _shape.end();
}

// Treats the tile ahead of the brick as the hero's place. If the wall's centre is 1.4 tiles from
// the brick's, that place is 0.4 from the wall, so the platform moves back 0.6 and a whole tile is
// free.
void PlatformController::MakeRoomBefore(const Node& brick) {
    const Vec2 place = brick.position() + _moveDirection * TileSize;
    if (const Node* obstacle = Lanes::FindObstacle(brick.position(), _moveDirection, TileSize))
        node().setPosition(node().position() + Lanes::MoveUpTo(*obstacle, place, _moveDirection));
}

void PlatformController::OnReset() {
    _moveDelay = Cooldown;
    _belt.setIndex(0);
    _belt.Rewind();
    _bricks.clear();
    for (const Vec2i cell : _shape) {
        _bricks.push_back(PlatformBrickPrefab.Spawn(node(), cell.ToVec2() * TileSize));
        _bricks.back()->setSprite(_belt.sprite());
    }
}

void PlatformController::OnUpdate() {
    if (_belt.Tick(Time::delta()))
        TurnBelt();
    // The first test keeps the flip to the one frame in which the rest runs out.
    if (_moveDelay > 0 && (_moveDelay -= Time::delta()) <= 0)
        _moveDirection = -_moveDirection;
}

void PlatformController::OnFixedUpdate() {
    if (_moveDelay > 0)
        return;
    const float distance = MoveSpeed * Time::delta();
    // Comes before FindStop, which asks whether the hero is standing and so must see him after the
    // catch.
    CatchDashingHero(distance);
    const std::optional<Vec2> stop = FindStop(distance);
    // A stop may be a move of zero length, so the presence of a value, not its size, starts the
    // rest.
    node().setPosition(node().position() + stop.value_or(_moveDirection * distance));
    if (stop) {
        _moveDelay = Cooldown;
        gc().PlayAudioClipAt("run/platform_stop", node().position());
    }
}

void PlatformController::OnRemove(bool) {
    SetDownPassengers(node(), gc());
}

void PlatformController::TurnBelt() {
    // Adding count - 1 steps back by one without a negative index: with 8 frames, index 0 goes to
    // 7.
    const int step = Lanes::Sign(_moveDirection) > 0 ? 1 : _belt.count() - 1;
    _belt.setIndex((_belt.index() + step) % _belt.count());
    for (const Ref<PlatformBrickController>& brick : _bricks)
        brick->setSprite(_belt.sprite());
}

std::optional<Vec2> PlatformController::FindStop(float distance) const {
    const PlayerController& hero = playerController();
    // Only a hero who is stopped and free blocks the way.
    const LayerMask obstacles = hero.StoppedAndFree() ? Lanes::Solids | Hero : Lanes::Solids;
    const auto stopOf = [&](Vec2 position) -> std::optional<Vec2> {
        if (const Node* obstacle = Lanes::FindObstacle(position, _moveDirection, distance, obstacles))
            return Lanes::MoveUpTo(*obstacle, position, _moveDirection);
        return std::nullopt;
    };
    for (const Ref<PlatformBrickController>& brick : _bricks)
        if (const std::optional<Vec2> stop = stopOf(brick->node().position()))
            return stop;
    // A rider may stick out beyond the bricks, so his own path is checked too, or he would be
    // carried into a wall.
    return hero.node().parent() == &node() ? stopOf(hero.position()) : std::nullopt;
}

void PlatformController::CatchDashingHero(float distance) {
    PlayerController& hero = playerController();
    // A hero who dashes the same way is the faster one.
    if (hero.Stopped() || hero.moveDirection() == _moveDirection)
        return;
    for (const Ref<PlatformBrickController>& brick : _bricks)
        if (!brick->HasNeighbour(_moveDirection) &&
            Lanes::FindObstacle(brick->node().position(), _moveDirection, distance, Hero)) {
            hero.StopByPlatformBrick(brick->node(), true);
            return;
        }
}

} // namespace quillrun
