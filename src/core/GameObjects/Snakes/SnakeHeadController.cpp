/*
 * Runs a snake that lies hidden, breaks out of a wall, and then moves a whole tile each time the
 * head's animation has played through. A second path point or a direct call wakes it, and a
 * countdown leads to the break-out. Each step then chooses the way, lays a segment on the tile
 * being left, and moves the head or takes it out. After that the hidden head goes on counting
 * frames, to time the end of the body.
 */
#include "core/GameObjects/Snakes/SnakeHeadController.h"

#include "core/GameObjects/Effects/Effects.h"
#include "core/GameObjects/Snakes/SnakeTailController.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/GameObjects/Walls/WallController.h"
#include "core/Gameplay/GameplayController.h"
#include "core/Gameplay/Modes/ArcadeMode.h"
#include "engine/Physics/Physics.h"

namespace quillrun {

namespace {

constexpr float SecondsToEmerge = 0.6f;
/// In points of its path.
constexpr int MaxPlayerGap = 7;

std::optional<RayHit> WallBeside(Vec2 position, Vec2 side) {
    return Physics::Raycast(position, side, TileSize, Layers(PhysicsLayer::Walls));
}

/// The nearest axis, or Undefined for a way that lies halfway between two.
SnakeDirection DirectionBetween(Vec2 from, Vec2 to) {
    // A way of (4, 1) normalizes to about (0.97, 0.24) and rounds to (1, 0), which is Right. A way
    // of (1, 1) rounds to (1, 1), which is no way to move, and UpdateDirection then keeps the old
    // direction.
    const Vec2 way = (to - from).normalized();
    return SnakeDirectionOf(Vec2i{RoundToInt(way.x), RoundToInt(way.y)}.ToVec2());
}

/// Undefined unless the way runs along an axis. Points of a path carry the noise of float sums, and only that
/// is forgiven.
SnakeDirection AxisBetween(Vec2 from, Vec2 to) {
    constexpr float Noise = 1e-5f;
    const Vec2 way = (to - from).normalized();
    const Vec2i axis{RoundToInt(way.x), RoundToInt(way.y)};
    return (way - axis.ToVec2()).squaredLength() < Noise * Noise ? SnakeDirectionOf(axis.ToVec2())
                                                                 : SnakeDirection::Undefined;
}

} // namespace

const Prefab<SnakeHeadController> SnakeHeadPrefab("snakeHead", [](Node& root) -> SnakeHeadController& {
    auto& head = root.Add<SnakeHeadController>();
    head.Build(root, "run/snakes/chaser-head", RunMaterials::current().enemies, SnakeTailPrefab);
    return head;
});

void SnakeHeadController::Build(Node& root, std::string_view picture, const Material& material,
                                const Prefab<SnakeTailController>& tailPrefab) {
    _spriteRenderer = AddSprite(root, picture, SortingLayer::Enemy, material);
    _boxCollider = AddBody(root, Tags::SnakeHead, PhysicsLayer::Snakes, TileSize);
    _headSprites = Sprite::Frames(picture);
    _snakeTailPrefab = &tailPrefab;
}

void SnakeHeadController::Reset(int bodyLength, Vec2 position) {
    // The node is moved first because OnReset starts the path from its position.
    node().setPosition(position);
    _bodyLength = bodyLength;
    Reset();
}

void SnakeHeadController::OnReset() {
    _path.Restart(node().position());
    _tails.clear();
    _phase = Phase::Hidden;
    _direction = _newDirection = SnakeDirection::Undefined;
    _clock.Refill();
    _cooldown = SecondsToEmerge;
    _spriteIndex = _bodyTailCounter = _bodyHeadCounter = 0;
    _spriteRenderer->setSortingOrder(0);
    ShowHead(false);
    ShowFrame();
    ListenInPlay(GameplayController::DoCheckpointChanged, [this](Vec2 point) { AddNewCheckpoint(point); });
}

void SnakeHeadController::AddNewCheckpoint(Vec2 point) {
    _path.Add(point);
    // A repeat of the start point replaces it instead of adding one, so the count stays at one and
    // the snake stays hidden.
    if (_phase == Phase::Hidden && checkpoints().size() > 1)
        Activate(SnakeDirection::Undefined);
}

void SnakeHeadController::Activate(SnakeDirection startDirection) {
    using enum SnakeDirection;
    _phase = Phase::Ready;
    if (startDirection == Undefined && checkpoints().size() > 1)
        startDirection = AxisBetween(checkpoints()[0], checkpoints()[1]);

    // With a wall behind the wanted way, the start point counts as reached. Otherwise the search
    // stops at the first way with a wall behind it, and the start stays the target, so that the
    // first step turns the head towards the path.
    if (startDirection != Undefined && FaceAwayFromWall(startDirection))
        _path.Advance();
    else if (std::ranges::none_of(std::array{Up, Right, Down, Left},
                                  [this](SnakeDirection way) { return FaceAwayFromWall(way); }))
        UpdateDirection(Up);
    gc().PlayAudioClip("run/snake_ready");
}

// Looks behind the head and changes nothing if no wall is there, so Activate can try one way after
// another. The wall found stays marked as an exit until Emerge or OnRemove takes the mark back.
bool SnakeHeadController::FaceAwayFromWall(SnakeDirection direction) {
    const auto hit = WallBeside(node().position(), -DirectionVector(direction));
    if (!hit)
        return false;
    UpdateDirection(direction);
    _wallController = hit->node->Get<WallController>();
    if (_wallController)
        _wallController->setSnakeExit(true);
    return true;
}

void SnakeHeadController::UpdateDirection(SnakeDirection direction) {
    if (direction == SnakeDirection::Undefined)
        return;
    _direction = direction;
    Orient(node(), direction);
}

void SnakeHeadController::UpdateSpeed(float speed) {
    _clock.setRate(speed);
    for (const auto& tail : _tails)
        tail->UpdateSpeed(speed);
}

void SnakeHeadController::RemoveTail(const SnakeTailController& tail) {
    std::erase(_tails, &tail);
}

void SnakeHeadController::Grow() {
    ++_bodyLength;
    for (const auto& tail : _tails)
        tail->Delay();
}

void SnakeHeadController::OnUpdate() {
    if (_phase == Phase::Ready && (_cooldown -= Time::delta()) <= 0)
        Emerge();
    if (!started() || !_clock.Tick(Time::delta()))
        return;
    if (++_spriteIndex == std::ssize(_headSprites)) {
        _spriteIndex = 0;
        Step();
    }
    ShowFrame();
}

void SnakeHeadController::Emerge() {
    _phase = Phase::Moving;
    ShowHead(true);
    _particlesEnter = Breach(-DirectionVector(_direction));
    if (_wallController)
        std::exchange(_wallController, {})->setSnakeExit(false);
}

void SnakeHeadController::Step() {
    // A segment arrives for one step and rests for `_bodyLength` steps before it vanishes. With a
    // length of 3, the first is laid on step 1 and starts to vanish on step 5, when this count
    // first exceeds 4.
    if (++_bodyTailCounter > _bodyLength + 1)
        _particlesEnter.Remove();
    if (finished()) {
        if (++_bodyHeadCounter > _bodyLength + 1)
            RemoveWithEffect(false);
        return;
    }

    // Kept before FollowPath turns the head, since the shape of the segment needs both the old way
    // and the new.
    const SnakeDirection previous = _direction;
    const bool onTrail = FollowPath();
    const Vec2 way = DirectionVector(_direction);
    const Vec2 next = node().position() + way * TileSize;
    if (CheckNextTileCollision(next))
        return;

    LayTail(previous);
    if (onTrail && !WallBeside(node().position(), way))
        node().setPosition(next);
    else
        LeaveMap();
}

bool SnakeHeadController::FollowPath() {
    if (_newDirection != SnakeDirection::Undefined) {
        UpdateDirection(std::exchange(_newDirection, SnakeDirection::Undefined));
    } else if (_path.IsAtTarget(node().position())) {
        // The point just reached still counts, so the trail is lost with seven more beyond it, not
        // with six.
        if (_path.remaining() > MaxPlayerGap)
            return false;
        if (_path.remaining() > 1) {
            _path.Advance();
            UpdateDirection(DirectionBetween(node().position(), _path.target()));
        }
    }
    return true;
}

// The segment takes the head's sorting order and the head goes one higher, so newer segments sort
// above older ones. A copy of the clock keeps its frames in time with the head.
void SnakeHeadController::LayTail(SnakeDirection previous) {
    const int order = _spriteRenderer->sortingOrder();
    auto& tail = _snakeTailPrefab->Place(*node().parent(), node().localPosition());
    tail.Lay(*this, CalculateTailDirection(previous, _direction), _bodyLength, _clock, order);
    _tails.emplace_back(tail);
    _spriteRenderer->setSortingOrder(order + 1);
}

void SnakeHeadController::LeaveMap() {
    _phase = Phase::Left;
    ShowHead(false);
    _particlesExit = Breach(DirectionVector(_direction));
    // Through a ceiling the rubble is turned, not mirrored, and so does not repeat the break that a snake
    // makes when it comes down out of one.
    if (_direction == SnakeDirection::Up) {
        _particlesExit->node().setLocalScale({1, 1});
        _particlesExit->node().setLocalRotation(-90);
    }
    if (auto* arcade = gc().modeAs<ArcadeMode>())
        arcade->RunNewSnake(nullptr);
}

InPlay<SpriteEffect> SnakeHeadController::Breach(Vec2 side) const {
    // `side` is a unit axis, so this is the edge between tile and wall. The rubble faces the
    // opposite way, into the open.
    auto& rubble = Effects::Breach.Spawn(*node().parent(), node().localPosition() + side * TileHalfSize);
    Orient(rubble.node(), SnakeDirectionOf(-side));
    gc().ShakeGameWithRotation(1);
    gc().PlayAudioClip("run/snake_collide");
    gc().PlayHaptic(HapticPattern::Heavy);
    return &rubble;
}

void SnakeHeadController::ShowHead(bool shown) {
    _spriteRenderer->setEnabled(shown);
    _boxCollider->setEnabled(shown);
}

void SnakeHeadController::ShowFrame() {
    _spriteRenderer->setSprite(_headSprites[_spriteIndex]);
    // The box grows from the rear edge, as the node's own x axis points the way it moves. With 4
    // frames, the first gives a quarter of a tile at an offset of -3/8, which spans -1/2 to -1/4.
    const float width =
        TileSize * static_cast<float>(_spriteIndex + 1) / static_cast<float>(_headSprites.size());
    _boxCollider->setSize({width, TileSize});
    _boxCollider->setOffset({(width - TileSize) / 2, 0});
}

void SnakeHeadController::OnRemove(bool addEffect) {
    _phase = Phase::Hidden;
    if (addEffect) {
        LeaveEffect(Effects::Destroy, gc().destroyColors());
        // The list is emptied first because each removed segment calls RemoveTail, which would
        // otherwise erase from the vector during this loop.
        for (const auto& tail : std::exchange(_tails, {}))
            tail->RemoveWithEffect(true);
    }
    if (_wallController)
        std::exchange(_wallController, {})->setSnakeExit(false);
    ShowHead(false);
    _particlesEnter.Remove();
    _particlesExit.Remove();
}

} // namespace quillrun
