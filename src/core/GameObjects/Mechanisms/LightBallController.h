#pragma once

#include "core/GameObjects/FlipBook.h"
#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

/// Sleeps until its trigger is touched, then chases the hero in straight lines from one landing to the next.
/// It bursts when such a line leads into a wall.
class LightBallController final : public GameSuperObject {
public:
    static LightBallController& Template(Node& root);

    void ActivateWithFirstCheckPoint(Vec2 position);
    /// Sends a woken ball back to where it slept, to run its path again.
    void ResetPosition();

private:
    void OnReset() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnRemove(bool addEffect) override;

    /// A landing on a point that still lies ahead cuts the loop out of the path.
    void AddNewCheckpoint(Vec2 position);
    void WaitAtStart();
    void MoveTowardsCheckpoint(float step);
    void AddDestroyEffect() const;
    bool active() const { return !_checkpoints.empty(); }

    Ref<SpriteRenderer> _spriteRenderer;
    FlipBook _activeFrames{"run/mechanisms/light-ball-active", 10};
    /// In the world.
    std::vector<Vec2> _checkpoints;
    std::size_t _checkpointIndex = 0;
    Vec2 _initPosition;
    float _speed = 0;
    float _cooldown = 0;
};

extern const Prefab<LightBallController> LightBallPrefab;

} // namespace quillrun
