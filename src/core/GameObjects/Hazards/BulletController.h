#pragma once

#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

/// A cannon's shot. It flies straight on until it meets a wall, and Freeze destroys it.
class BulletController final : public GameSuperObject {
public:
    static BulletController& Template(Node& root);

    void setMoveDirection(Vec2 direction) { _moveDirection = direction; }

private:
    void OnReset() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnRemove(bool addEffect) override;

    Vec2 _moveDirection = Direction::Right;
    /// A newly made bullet sits out one step; one that comes from the pool again does not.
    bool _skipUpdate = true;
    bool _removeByWall = false;
};

extern const Prefab<BulletController> BulletPrefab;
extern const Prefab<SpriteEffect> BulletBangEffect;

} // namespace quillrun
