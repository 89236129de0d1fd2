#pragma once

#include "engine/Render/Sprite.h"
#include "engine/UI/Graphic.h"

namespace quillrun {

/// How an image covers its rectangle.
enum class ImageMode {
    /// A sprite with a border keeps it at its own size: a nine-slice.
    Stretched,
    /// What lies between the borders repeats.
    Tiled,
    /// At the sprite's own size, around the middle, whatever the rectangle.
    Centered,
    /// Plain colour, without a sprite.
    Solid
};

/// The edge from which a partly filled image grows.
enum class FillOrigin { Left, Right, Bottom, Top };

/// A sprite or a plain colour on a canvas.
class Image final : public Graphic {
public:
    /// Without a sprite it draws nothing, which suits a touch zone.
    explicit Image(Sprite sprite = {}, ImageMode mode = ImageMode::Stretched)
        : _sprite(sprite), _mode(mode) {}
    explicit Image(Color solid) : _mode(ImageMode::Solid) { setColor(solid); }

    const Sprite& sprite() const { return _sprite; }
    void setSprite(const Sprite& sprite);
    ImageMode mode() const { return _mode; }
    void setMode(ImageMode mode) { _mode = mode; }
    /// Makes the node as large as the sprite.
    void SetNativeSize() { node().setSize(_sprite.size()); }

    /// Slides a tiled pattern: the pixel of the sprite that lies in the lower left corner. A pattern that
    /// slides has no border.
    Vec2 tileOffset() const { return _tileOffset; }
    void setTileOffset(Vec2 offset) { _tileOffset = offset; }

    /// The share that is shown, from 0 to 1; the rest is cut off.
    float fillAmount() const { return _fillAmount; }
    void setFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }
    FillOrigin fillOrigin() const { return _fillOrigin; }
    void setFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    /// The part of the node's rectangle that the fill has reached.
    Rect filledRect() const;

    float preferredWidth() const override { return _sprite.size().x; }
    float preferredHeight() const override { return _sprite.size().y; }
    void Draw(DrawList& list, Color tint) const override;

private:
    void DrawWhole(DrawList& list, const Rect& rect, Color tint) const;

    Sprite _sprite;
    ImageMode _mode;
    Vec2 _tileOffset;
    float _fillAmount = 1;
    FillOrigin _fillOrigin = FillOrigin::Left;
};

} // namespace quillrun
