#pragma once

#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

class SpriteRenderer;

/// Sits in a corner, and turns a dash by a right angle.
class TrampolineController final : public GameSuperObject {
public:
    static TrampolineController& Template(Node& root);

    /// The diagonal that it faces; each component is 1 or -1.
    void setDirection(Vec2 direction) { _direction = direction; }
    /// The direction in which a dash leaves it.
    Vec2 Deflect(Vec2 dash) const { return dash.y == 0 ? Vec2{0, _direction.y} : Vec2{_direction.x, 0}; }
    /// Shows the bounce.
    void ActivateTrampoline();
    void OnRotated(int direction) override;

private:
    void OnReset() override;
    void OnUpdate() override;

    void ShowFrame(std::size_t index);

    Ref<SpriteRenderer> _spriteRenderer;
    Vec2 _direction{1, 1};
    /// 0 at rest.
    std::size_t _frameIndex = 0;
    float _updateSpriteTimer = 0;
};

extern const Prefab<TrampolineController> TrampolinePrefab;

} // namespace quillrun
