/*
 * Moves a long snake through a list of wall rows, one at a time. For each row it places a part on
 * every open tile, waits out a delay, and then advances a single distance, that of the nose from
 * the row's start, from which the effects and body pictures follow. The frame update runs sound,
 * shaking, the delay and the animation clock. The fixed update moves the snake, changes rows, and
 * ends the attack after the last row or when the hero has climbed away.
 */
#include "core/GameObjects/WallSnakes/SnakeController.h"

#include "core/Constants/GameplayConstants.h"
#include "core/GameObjects/WallSnakes/SnakePartController.h"
#include "core/GameObjects/Walls/WallController.h"
#include "core/Gameplay/GameplayController.h"

namespace quillrun {

namespace {

constexpr std::string_view MoveAudio = "run/wall_snake_move";
constexpr float FirstMoveVolume = 0.1f;
constexpr float AttackDelay = 1;
constexpr float FrameRate = 10;
constexpr float RumblePeriod = 0.1f;
constexpr float RumbleAmplitude = 0.1f;
/// A hero this far above the row has escaped.
constexpr float EscapeHeight = 2;
constexpr float BodyLength = SnakePartController::BodyLength;

bool IsOpen(const SnakeLine& line, int tile) {
    return tile >= 0 && tile < std::ssize(line.gaps) && line.gaps[tile] > 0;
}

} // namespace

const Prefab<SnakeController> SnakePrefab("snake", [](Node& root) -> SnakeController& {
    return root.Add<SnakeController>();
});

SnakeController* SnakeController::AddSnakes(Node& parent, std::vector<SnakeLine> lines) {
    // SetUpRow needs a first brick to place the row by, and at least one part, since front() and
    // back() have no meaning on an empty vector.
    std::erase_if(lines, [](const SnakeLine& line) {
        return !line.firstBrick || std::ranges::none_of(line.gaps, [](int gap) { return gap > 0; });
    });
    if (lines.empty())
        return nullptr;
    SnakeController& snake = SnakePrefab.Place(parent);
    // Set before the reset, which sets up the first row from them.
    snake._lines = std::move(lines);
    snake.Reset();
    return &snake;
}

void SnakeController::OnReset() {
    ListenInPlay(GameplayController::DoTrapsDeactivate, [this] { CancelAttack(); });
    _shakeScreenTimer = RumblePeriod;
    _frameClock = 0;
    _cycleIndex = 0;
    SetUpRow();
    _moveSoundVolume = FirstMoveVolume;
    gc().PlayAudioClip("run/wall_snake_warning");
    gc().PlayAudioClip(MoveAudio, _moveSoundVolume, 1, true);
}

void SnakeController::OnUpdate() {
    const float dt = Time::delta();
    _moveSoundVolume = std::min(_moveSoundVolume + dt, 1.0f);
    gc().UpdateAudioClipVolume(MoveAudio, gc().isFrozen() ? 0 : _moveSoundVolume);
    if (gc().isFrozen())
        return;
    if ((_shakeScreenTimer -= dt) <= 0) {
        // Adding the period, rather than setting it, carries the overshoot into the next wait.
        _shakeScreenTimer += RumblePeriod;
        gc().ShakeGameWithRotation(RumbleAmplitude);
    }
    if (_attackDelay > 0)
        _attackDelay -= dt;
    else
        _frameClock += FrameRate * dt;
}

void SnakeController::OnFixedUpdate() {
    // Comes before the check of the delay, so the hero can also escape during the warning.
    if (playerPosition().y - node().position().y > EscapeHeight) {
        RemoveWithEffect(false);
        return;
    }
    if (_attackDelay > 0 || gc().isFrozen())
        return;
    Advance(GameplayConstants::Instance().snakeSpeed * Time::delta());
    // The row is done when the tail, one body length behind the nose, has passed the far edge of
    // the last open tile.
    if (_path - BodyLength <= _snakeParts.back().offset + TileSize)
        return;
    if (++_cycleIndex < _lines.size())
        SetUpRow();
    else
        RemoveWithEffect(false);
}

void SnakeController::OnRemove(bool addEffect) {
    gc().StopAudioClip(MoveAudio);
    for (const SnakeLine& line : std::exchange(_lines, {}))
        if (line.firstBrick)
            line.firstBrick->setSnakeExit(false);
    RemoveChildren(addEffect);
    _snakeParts.clear();
}

void SnakeController::CancelAttack() {
    if (gc().isFrozen())
        gc().UpdateAudioClipVolume(MoveAudio, 0);
    else
        RemoveWithEffect(true);
}

void SnakeController::SetUpRow() {
    const SnakeLine& line = _lines[_cycleIndex];
    _path = 0;
    _attackDelay = AttackDelay;
    RemoveChildren(false);
    _snakeParts.clear();
    node().setPosition(line.firstBrick->node().position() + line.direction * TileHalfSize);

    for (int tile = 0; tile < std::ssize(line.gaps); ++tile) {
        if (!IsOpen(line, tile))
            continue;
        const float offset = static_cast<float>(tile) * TileSize;
        SnakePartController& part = SnakePartPrefab.Place(node(), line.direction * offset);
        part.setDirection(line.direction);
        part.Reset();
        // A tile outside the row counts as wall. Gaps of {1, 1, 0, 1} give three parts: tile 0
        // starts a run, tile 1 ends it, and tile 3 does both.
        _snakeParts.push_back({part, offset, !IsOpen(line, tile - 1), !IsOpen(line, tile + 1)});
    }
    line.firstBrick->setSnakeExit(true);
    _snakeParts.front().controller->ActivateLeftEffect(true, true);
}

void SnakeController::Advance(float distance) {
    const float before = std::exchange(_path, _path + distance);
    // The ranges of successive steps adjoin without overlap, so an edge is crossed in one step
    // only. The nose's range includes `before`, or the edge of an open first tile, at 0, would be
    // missed.
    const auto noseCrosses = [&](float edge) { return before <= edge && edge < _path; };
    const auto tailCrosses = [&](float edge) {
        return before - BodyLength < edge && edge <= _path - BodyLength;
    };

    for (const auto& [part, offset, startsRun, endsRun] : _snakeParts) {
        if (startsRun && noseCrosses(offset)) {
            _lines[_cycleIndex].firstBrick->setSnakeExit(false);
            part->ActivateLeftEffect(true);
            Breach();
        }
        if (startsRun && tailCrosses(offset))
            part->ActivateLeftEffect(false);
        if (endsRun && noseCrosses(offset + TileSize)) {
            part->ActivateRightEffect(true);
            Breach();
        }
        if (endsRun && tailCrosses(offset + TileSize))
            part->ActivateRightEffect(false);
        // Negative until the nose reaches this tile: with the nose 1.5 tiles along the row, a part
        // at 2 tiles gets minus half a tile.
        part->ShowBody(_path - offset, static_cast<int>(_frameClock));
    }
}

void SnakeController::Breach() const {
    gc().ShakeGameWithRotation(1);
    gc().PlayAudioClip("run/wall_snake_exit");
}

} // namespace quillrun
