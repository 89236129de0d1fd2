/*
 * Places a sprite by a rectangle around its pivot and a transform that carries any mirroring, and
 * the fit decides how the list fills that rectangle.
 */
#include "engine/Render/SpriteRenderer.h"

#include "engine/Render/DrawList.h"

namespace quillrun {

bool SpriteRenderer::MayShowIn(const Rect& area) const {
    // The test for a sprite comes first, as LocalRect divides by its width and height.
    return _sprite && _color.a > 0 && FlippedPlacement().Bounds(LocalRect()).Overlaps(area);
}

void SpriteRenderer::Draw(DrawList& list) const {
    switch (_fit) {
    case Fit::Own: return list.AddSprite(_sprite, LocalRect(), FlippedPlacement(), _color, _material);
    case Fit::Stretched: return list.AddSliced(_sprite, LocalRect(), FlippedPlacement(), _color, _material);
    case Fit::Tiled: return list.AddTiled(_sprite, LocalRect(), FlippedPlacement(), _color, _material);
    }
}

void SpriteRenderer::Resize(Fit fit, Vec2 size) {
    _fit = fit;
    _size = size;
}

Rect SpriteRenderer::LocalRect() const {
    const Vec2 size = SizeInPixels();
    // A pivot at 8 of 32 pixels moves to 16 when the sprite is stretched to 64.
    const Vec2 pivot = _sprite.pivot() * Vec2{size.x / _sprite.width(), size.y / _sprite.height()};
    return {-pivot.x, -pivot.y, size.x, size.y};
}

Affine SpriteRenderer::FlippedPlacement() const {
    const Affine placement = PlacementInPixels();
    // The pivot is the local origin, so negating an axis mirrors about it.
    return {_flipX ? -placement.xAxis : placement.xAxis, _flipY ? -placement.yAxis : placement.yAxis,
            placement.origin};
}

} // namespace quillrun
