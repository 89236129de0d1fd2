#pragma once

#include "core/GameObjects/GameSuperObject.h"
#include "engine/Render/Sprite.h"

namespace quillrun {

class PlatformController;
class SpriteRenderer;

/// One tile of a platform, of which it is a child.
class PlatformBrickController final : public GameSuperObject {
public:
    static PlatformBrickController& Template(Node& root);

    PlatformController& pController() const;
    /// Whether another brick of its platform lies next to it in that direction.
    bool HasNeighbour(Vec2 direction) const;
    void setSprite(const Sprite& sprite);

private:
    Ref<SpriteRenderer> _spriteRenderer;
};

extern const Prefab<PlatformBrickController> PlatformBrickPrefab;

} // namespace quillrun
