#pragma once

#include "core/GameObjects/FlipBook.h"
#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

/// A passable tile that turns solid for a while once the hero has left it, and stays so while the hero stands
/// against it.
class TimerWallController final : public GameSuperObject {
public:
    static TimerWallController& Template(Node& root);

    bool activated() const { return _activeTimer > 0; }
    /// Does nothing to a wall that is solid already.
    void ActivateWall();

private:
    void OnReset() override;
    void OnUpdate() override;

    void UpdateLook();

    Ref<SpriteRenderer> _spriteRenderer;
    FlipBook _passableFrames{"run/mechanisms/timer-wall", 1};
    Sprite _solidSprite = Sprite::Named("run/mechanisms/timer-wall-solid");
    float _activeTimer = 0;
};

extern const Prefab<TimerWallController> TimerWallPrefab;

} // namespace quillrun
