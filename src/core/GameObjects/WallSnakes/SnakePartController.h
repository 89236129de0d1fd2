#pragma once

#include "core/GameObjects/GameSuperObject.h"
#include "engine/Render/Sprite.h"

namespace quillrun {

class BoxCollider;
class SpriteRenderer;

/// One open tile of a wall snake's row: a window through which the body slides from left to right. Its node
/// lies on the left edge, and is turned to suit the row.
class SnakePartController final : public GameSuperObject {
public:
    static constexpr float BodyLength = 23 * TileSize;

    static SnakePartController& Template(Node& root);

    void setDirection(Vec2 direction) { _direction = direction; }
    /// `nose` is how far the snake has come past the left edge. It kills while it covers the tile's centre.
    void ShowBody(float nose, int frameClock);

    /// The rubble where the body breaks through a wall. Chips alone are the warning that it is about to.
    void ActivateLeftEffect(bool activate, bool particlesOnly = false);
    void ActivateRightEffect(bool activate);

private:
    void OnReset() override;
    void OnUpdate() override;
    void OnRemove(bool addEffect) override;

    void Activate(Ref<SpriteEffect>& edge, bool activate, bool particlesOnly, float side);

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<BoxCollider> _boxCollider;
    Sprite _strip = Sprite::Named("run/snakes/wall-strip");
    Vec2 _direction;
    Ref<SpriteEffect> _left;
    Ref<SpriteEffect> _right;
    /// Whether Freeze ran when the part last looked; frost stills and hides the rubble.
    bool _frozen = false;
};

extern const Prefab<SnakePartController> SnakePartPrefab;
/// The rubble and the stream of chips at a wall on the left. It lasts until it is removed.
extern const Prefab<SpriteEffect> WallDamageEffect;

} // namespace quillrun
