#pragma once

#include "engine/Render/Material.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/WorldGraphic.h"

namespace quillrun {

/// Shows a sprite in the world, with its pivot on the node.
class SpriteRenderer final : public WorldGraphic {
public:
    explicit SpriteRenderer(Sprite sprite = {}, Material material = {})
        : _sprite(sprite), _material(std::move(material)) {}

    const Sprite& sprite() const { return _sprite; }
    void setSprite(const Sprite& sprite) { _sprite = sprite; }
    const Material& material() const { return _material; }
    void setMaterial(Material material) { _material = std::move(material); }

    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    float alpha() const { return _color.a; }
    void setAlpha(float alpha) { _color.a = alpha; }

    /// Mirrors the picture about its pivot, leaving the node and its children as they are.
    bool flipX() const { return _flipX; }
    void setFlipX(bool flip) { _flipX = flip; }
    bool flipY() const { return _flipY; }
    void setFlipY(bool flip) { _flipY = flip; }

    /// In world units, before the node's scale: the sprite's own size, until one of the next two sets
    /// another.
    Vec2 size() const { return SizeInPixels() / PixelsPerUnit; }
    /// Both keep the sprite's border as it is, and its pivot at the same share of the size.
    void StretchTo(Vec2 size) { Resize(Fit::Stretched, size); }
    void TileTo(Vec2 size) { Resize(Fit::Tiled, size); }
    /// Back to the sprite's own size.
    void ResetSize() { Resize(Fit::Own, {}); }

private:
    enum class Fit : std::uint8_t { Own, Stretched, Tiled };

    bool MayShowIn(const Rect& area) const override;
    void Draw(DrawList& list) const override;

    void Resize(Fit fit, Vec2 size);
    Vec2 SizeInPixels() const { return _fit == Fit::Own ? _sprite.size() : _size * PixelsPerUnit; }
    Rect LocalRect() const;
    Affine FlippedPlacement() const;

    Sprite _sprite;
    Material _material;
    Color _color;
    Vec2 _size;
    Fit _fit = Fit::Own;
    bool _flipX = false;
    bool _flipY = false;
};

} // namespace quillrun
