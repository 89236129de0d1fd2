#pragma once

#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

class Backing;
class SpriteRenderer;

/// A solid tile that fires a bullet on every cannon beat.
class CannonController final : public GameSuperObject {
public:
    static CannonController& Template(Node& root);

    void setDirection(Vec2 direction) { _direction = direction; }
    void OnRotated(int direction) override;

private:
    void OnReset() override;
    void OnUpdate() override;

    void DoShot();
    void ShowFiring(bool firing);

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Backing> _backing;
    /// In the world, however a rotor has turned the cannon.
    Vec2 _direction = Direction::Right;
    float _shotTimer = 0;
};

extern const Prefab<CannonController> CannonPrefab;
extern const Prefab<SpriteEffect> CannonAttackEffect;

} // namespace quillrun
