#pragma once

#include "core/GameObjects/FlipBook.h"
#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

/// Flies to and fro along a row or a column, and rests at each end. Besides walls, ice, portals and
/// trampolines turn it back.
class BatController final : public GameSuperObject {
public:
    static BatController& Template(Node& root);

    void setMoveDirection(Vec2 direction) { _moveDirection = direction; }

private:
    void OnReset() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnRemove(bool addEffect) override;
    void WhenContactEnters(Node& other) override;

    void TurnBackAt(const Node& obstacle);
    void RestFacing(Vec2 direction);

    Ref<SpriteRenderer> _spriteRenderer;
    FlipBook _frames{"run/hazards/bat", 10};
    Vec2 _moveDirection = Direction::Right;
    float _moveDelay = 0;
};

extern const Prefab<BatController> BatPrefab;

} // namespace quillrun
