/*
 * Picks the drawing call that suits the mode and the sprite's border. A partly filled image is
 * drawn at full size under a clip, so the picture is cut and not squeezed.
 */
#include "engine/UI/Image.h"

#include "engine/Render/DrawList.h"

namespace quillrun {
namespace {

bool HasBorder(const Sprite& sprite) {
    const SpriteBorder border = sprite.border();
    return border.left + border.bottom + border.right + border.top > 0;
}

// In a rectangle 100 wide, an amount of 0.25 covers 0 to 25 from the left, or 75 to 100 from the
// right.
Rect FilledPart(const Rect& rect, FillOrigin origin, float amount) {
    const bool sideways = origin == FillOrigin::Left || origin == FillOrigin::Right;
    const Vec2 size = rect.size() * (sideways ? Vec2{amount, 1} : Vec2{1, amount});
    return origin == FillOrigin::Left || origin == FillOrigin::Bottom
               ? Rect::FromCorners(rect.min(), rect.min() + size)
               : Rect::FromCorners(rect.max() - size, rect.max());
}

} // namespace

void Image::setSprite(const Sprite& sprite) {
    // Layouts depend only on the sprite's size, so swapping frames of one size costs no new
    // layout.
    if (std::exchange(_sprite, sprite).size() != sprite.size())
        MarkLayoutDirty();
}

Rect Image::filledRect() const {
    return FilledPart(node().rect(), _fillOrigin, _fillAmount);
}

void Image::Draw(DrawList& list, Color tint) const {
    const Rect rect =
        _mode == ImageMode::Centered ? Rect::Around(node().rect().center(), _sprite.size()) : node().rect();
    // The exact comparison holds because the setter caps the amount at 1, and it spares full
    // images a clip.
    if (_fillAmount == 1)
        return DrawWhole(list, rect, tint);
    list.PushClip(FilledPart(rect, _fillOrigin, _fillAmount), node().toWorld());
    DrawWhole(list, rect, tint);
    list.PopClip();
}

void Image::DrawWhole(DrawList& list, const Rect& rect, Color tint) const {
    const Affine& placement = node().toWorld();
    // The order matters: a tiled sprite with a border is caught first, so the offset serves only
    // those without one. An offset of 3 on a rectangle 20 wide shows the pattern from 3 to 23. The
    // last two cases serve both stretched and centred images.
    if (_mode == ImageMode::Solid)
        list.AddFill(rect, placement, tint, material());
    else if (_mode == ImageMode::Tiled && HasBorder(_sprite))
        list.AddTiled(_sprite, rect, placement, tint, material());
    else if (_mode == ImageMode::Tiled)
        list.AddWindow(_sprite, Rect::FromCorners(_tileOffset, _tileOffset + rect.size()), rect, placement,
                       tint, material());
    else if (HasBorder(_sprite))
        list.AddSliced(_sprite, rect, placement, tint, material());
    else
        list.AddSprite(_sprite, rect, placement, tint, material());
}

} // namespace quillrun
