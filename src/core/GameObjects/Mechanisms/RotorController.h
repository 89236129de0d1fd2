#pragma once

#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

class SpriteRenderer;

/// A hub that makes a quarter turn on every rotor beat, with the tiles that are joined to it and a hero who
/// has landed on one. All of them, the hub too, are children of its node.
class RotorController final : public GameSuperObject {
public:
    static RotorController& Template(Node& root);
    /// A vector after one turn of a rotor with that direction.
    static constexpr Vec2 QuarterTurned(Vec2 vector, int direction) {
        return direction > 0 ? Vec2{vector.y, -vector.x} : Vec2{-vector.y, vector.x};
    }

    /// Clockwise for +1, counter-clockwise for -1.
    int direction() const { return _direction; }
    void UpdateWithDirection(int direction);
    void AddTile(GameSuperObject& tile);

private:
    void OnReset() override;
    void OnFixedUpdate() override;
    void OnRemove(bool addEffect) override;

    void DoRotation();
    void setRotationInProgress(bool inProgress);

    Ref<SpriteRenderer> _spriteRenderer;
    int _direction = 1;
    /// In degrees, before the turn that is under way.
    float _rotation = 0;
    float _rotationTimestamp = 0;
    bool _rotationInProgress = false;
};

extern const Prefab<RotorController> RotorPrefab;

} // namespace quillrun
