#pragma once

#include "core/GameObjects/FlipBook.h"
#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

/// What a monkey throws. It falls ever faster, in front of the maze, and Freeze destroys it.
class RockController final : public GameSuperObject {
public:
    static RockController& Template(Node& root);

    /// Lets it fall.
    void Activate() { _activated = true; }

private:
    void OnReset() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnRemove(bool addEffect) override;

    Ref<SpriteRenderer> _spriteRenderer;
    FlipBook _frames{"run/hazards/rock", 10};
    float _speed = 0;
    bool _activated = false;
};

extern const Prefab<RockController> RockPrefab;

} // namespace quillrun
