#pragma once

#include "core/GameObjects/GameSuperObject.h"
#include "core/GameObjects/InPlay.h"
#include "core/GameObjects/Snakes/SnakeClock.h"
#include "core/GameObjects/Snakes/SnakeDirection.h"
#include "core/GameObjects/Snakes/SnakePath.h"
#include "engine/Render/Sprite.h"

namespace quillrun {

class BoxCollider;
class Material;
class SnakeTailController;
class SpriteRenderer;
class WallController;

/// A snake that breaks out of a wall and steps from tile to tile, leaving a segment on each. As it stands it
/// is the chaser of a Snakes zone: it follows the hero's landings, and leaves through a wall when it has lost
/// the trail.
class SnakeHeadController : public GameSuperObject {
public:
    /// Makes the node of this controller a head. For templates.
    void Build(Node& root, std::string_view picture, const Material& material,
               const Prefab<SnakeTailController>& tailPrefab);

    using GameSuperObject::Reset;
    /// The position is the first point of its path. It lies hidden there until it is activated.
    void Reset(int bodyLength, Vec2 position);
    /// The second point activates it.
    void AddNewCheckpoint(Vec2 point);
    /// Picks the wall to come out of, behind `startDirection` or its path if there is one, and starts the
    /// countdown.
    void Activate(SnakeDirection startDirection);
    /// In frames a second. A step takes all the frames of the head.
    void UpdateSpeed(float speed);
    void RemoveTail(const SnakeTailController& tail);

    /// Out of the wall, and able to hurt.
    bool started() const { return _phase == Phase::Moving || _phase == Phase::Left; }
    /// The head has left through a wall, and the body is following it.
    bool finished() const { return _phase == Phase::Left; }
    SnakeDirection direction() const { return _direction; }
    const std::vector<Vec2>& checkpoints() const { return _path.points(); }
    const std::vector<Ref<SnakeTailController>>& tails() const { return _tails; }

protected:
    /// Asked before each step with the centre of the tile ahead; true stops the step.
    virtual bool CheckNextTileCollision(Vec2 /*nextPosition*/) { return false; }
    /// Takes effect at the next step.
    void Steer(SnakeDirection direction) { _newDirection = direction; }
    void Grow();

private:
    enum class Phase { Hidden, Ready, Moving, Left };

    /// Head frames a second until `UpdateSpeed`; a reset keeps the pace it was given.
    static constexpr float AnimationRate = 24;

    void OnReset() override;
    void OnUpdate() override;
    void OnRemove(bool addEffect) override;

    bool FaceAwayFromWall(SnakeDirection direction);
    void UpdateDirection(SnakeDirection direction);
    void Emerge();
    void Step();
    /// False when the snake has fallen too far behind.
    bool FollowPath();
    void LayTail(SnakeDirection previous);
    void LeaveMap();
    /// Breaks the wall on one side of the head's tile.
    InPlay<SpriteEffect> Breach(Vec2 side) const;
    void ShowHead(bool shown);
    void ShowFrame();

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<BoxCollider> _boxCollider;
    std::span<const Sprite> _headSprites;
    const Prefab<SnakeTailController>* _snakeTailPrefab = nullptr;

    SnakePath _path;
    std::vector<Ref<SnakeTailController>> _tails;
    InPlay<WallController> _wallController;
    InPlay<SpriteEffect> _particlesEnter;
    InPlay<SpriteEffect> _particlesExit;

    Phase _phase = Phase::Hidden;
    SnakeDirection _direction = SnakeDirection::Undefined;
    SnakeDirection _newDirection = SnakeDirection::Undefined;
    SnakeClock _clock{AnimationRate};
    float _cooldown = 0;
    int _spriteIndex = 0;
    int _bodyLength = 0;
    /// Steps since it emerged, and since the head left.
    int _bodyTailCounter = 0;
    int _bodyHeadCounter = 0;
};

extern const Prefab<SnakeHeadController> SnakeHeadPrefab;

} // namespace quillrun
