#pragma once

#include "engine/Render/Material.h"
#include "engine/Render/Quad.h"
#include "engine/Render/Sprite.h"

namespace quillrun {

/// How much of each pixel a shape such as a glyph covers, from 0 to 255: rows without padding, the top row
/// first. The bytes are not copied, and frames are compared by their address, so they must stay as they are.
struct Coverage {
    const std::uint8_t* bytes = nullptr;
    Vec2i size;
};

/// Everything that one frame shows, back to front.
///
/// A thing is added as a rectangle in its own frame, with the `placement` of that frame in the view, which in
/// turn lies on the screen (pixels, y up). Edges are rounded to pixels, such that things that meet in the
/// view meet on the screen. Whatever cannot be seen is dropped at once. A list keeps its memory from frame to
/// frame.
class DrawList {
public:
    /// Begins a frame, with the screen itself as the view. `seconds` is the time that blinking materials go
    /// by.
    void Reset(Vec2i screenSize, Color background = Color::Black(), double seconds = 0);
    /// For what is added from now on. A unit of the view should be about one art pixel, or finer.
    void setView(const Affine& toScreen) { _view = toScreen; }

    /// Until the matching PopClip, draws only inside this rectangle and the clips around it. A turned
    /// rectangle clips to the upright one around it.
    void PushClip(const Rect& rect, const Affine& placement = {});
    void PopClip();

    void AddFill(const Rect& rect, const Affine& placement, Color color, const Material& material = {});
    /// The whole sprite, stretched over the rectangle.
    void AddSprite(const Sprite& sprite, const Rect& rect, const Affine& placement, Color tint = {},
                   const Material& material = {});
    /// The `window` of the sprite (pixels from its lower left corner), stretched over the rectangle. The
    /// sprite repeats beyond its edges, so this both crops, for a fill bar, and tiles, with any offset.
    void AddWindow(const Sprite& sprite, const Rect& window, const Rect& rect, const Affine& placement,
                   Color tint = {}, const Material& material = {});
    /// A nine-slice: the border keeps its size, at one unit to a pixel, and the rest is stretched.
    void AddSliced(const Sprite& sprite, const Rect& rect, const Affine& placement, Color tint = {},
                   const Material& material = {});
    /// Like AddSliced, but what lies between the borders repeats from the lower left.
    void AddTiled(const Sprite& sprite, const Rect& rect, const Affine& placement, Color tint = {},
                  const Material& material = {});
    void AddCoverage(const Coverage& coverage, const Rect& rect, const Affine& placement, Color color,
                     const Material& material = {});

    Vec2i screenSize() const { return _screenSize; }
    const Affine& view() const { return _view; }
    Pixel background() const { return _background; }
    std::span<const Quad> quads() const { return _quads; }
    /// How many frames the list has begun; what it held a few frames ago has been shown and compared with.
    std::uint64_t frame() const { return _frame; }
    /// Whether the two would give the same picture by the same steps.
    bool DrawsSameAs(const DrawList& other) const;
    /// Becomes the first `count` quads of another list, on its screen and background.
    void CopyFirst(const DrawList& other, std::size_t count);

private:
    enum class Middle { Stretched, Repeated };

    void AddSlices(Middle middle, const Sprite& sprite, const Rect& rect, const Affine& placement, Color tint,
                   const Material& material);
    Affine ShapeOnScreen(const Rect& rect, const Affine& placement) const;
    /// Appends a quad with its shape and bounds set; null when none of it would show.
    Quad* Place(const Rect& rect, const Affine& placement);

    Vec2i _screenSize;
    Pixel _background = Bitmap::Black;
    double _seconds = 0;
    std::uint64_t _frame = 0;
    Affine _view;
    std::vector<PixelBox> _clips{PixelBox{}};
    std::vector<Quad> _quads;
};

} // namespace quillrun
