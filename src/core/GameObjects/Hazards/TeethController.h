#pragma once

#include "core/GameObjects/FlipBook.h"
#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

/// A flytrap that grows out of a gap in the side of a shaft. Destroyed, it leaves a brick in the gap.
class TeethController final : public GameSuperObject {
public:
    static TeethController& Template(Node& root);

    /// The side on which it is rooted: right or left.
    Vec2 direction() const { return _direction; }
    void setDirection(Vec2 direction) { _direction = direction; }

private:
    void OnReset() override;
    void OnUpdate() override;
    void OnRemove(bool addEffect) override;

    Ref<SpriteRenderer> _spriteRenderer;
    FlipBook _frames{"run/hazards/teeth", 20};
    Vec2 _direction = Direction::Right;
};

extern const Prefab<TeethController> TeethPrefab;

} // namespace quillrun
