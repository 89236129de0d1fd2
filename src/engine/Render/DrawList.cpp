/*
 * Turns rectangles into a list of quads, each with its shape and bounds in screen pixels. Sprites
 * of every kind end in AddWindow, fills and glyphs in AddCoverage; both get their quad from Place,
 * which drops what would not show, and then fill in texels and colours. Reset has to come first in
 * a frame, as it sets the bottom clip to the screen. The view, the clips and the time count as
 * they stand when a thing is added; later changes leave its quad alone.
 */
#include "engine/Render/DrawList.h"

#include <cmath>

namespace quillrun {
namespace {

/// Corners are first snapped to this many steps for each unit of the view. Two tiles reach their shared edge
/// by different float operations; the snap makes the results equal before rounding to pixels could part them.
constexpr float SnapSteps = 16;
/// Far beyond any screen, and still a whole number as a float.
constexpr float FarthestPixel = 1 << 23;

// A fill is this one texel stretched over its rectangle. Being static, it has the same address in
// every frame, which comparing frames relies on.
constexpr std::uint8_t SolidTexel = 255;

/// Halves go up, so that a shape keeps its size wherever it lies. NaN becomes the far left.
int Nearest(float value) {
    const float held = value > -FarthestPixel ? std::min(value, FarthestPixel) : -FarthestPixel;
    const int towardsZero = static_cast<int>(held + 0.5f);
    // The cast cuts towards zero, which is up for negative values: -2.7 gives -2.2, then -2, and
    // the comparison takes it down to -3.
    return towardsZero - (towardsZero > held + 0.5f);
}

Vec2 Nearest(Vec2 point) {
    return Vec2i{Nearest(point.x), Nearest(point.y)}.ToVec2();
}

Vec2 Snapped(Vec2 point) {
    return Vec2{std::floor(point.x * SnapSteps + 0.5f), std::floor(point.y * SnapSteps + 0.5f)} / SnapSteps;
}

// Works from the middle and half the extent, so that axes of any direction will do: (4, 3) and
// (-3, 4) from the origin give -3 to 4 across and 0 to 7 up.
PixelBox BoxAround(const Affine& shape) {
    const Vec2 a = shape.xAxis;
    const Vec2 b = shape.yAxis;
    const Vec2 middle = shape.origin + (a + b) / 2;
    const Vec2 reach = Vec2{std::abs(a.x) + std::abs(b.x), std::abs(a.y) + std::abs(b.y)} / 2;
    return {Nearest(middle.x - reach.x), Nearest(middle.y - reach.y), Nearest(middle.x + reach.x),
            Nearest(middle.y + reach.y)};
}

/// Where a nine-slice is cut along one axis. Borders shrink alike when there is no room for them.
std::array<float, 4> Cuts(float start, float length, int firstBorder, int lastBorder) {
    // With borders of 4 and 8 in a length of 6 the scale is 0.5, and both inner cuts fall at start
    // + 2, leaving the middle no width.
    const float borders = static_cast<float>(firstBorder + lastBorder);
    const float scale = borders > length ? length / borders : 1;
    return {start, start + firstBorder * scale, start + length - lastBorder * scale, start + length};
}

} // namespace

void DrawList::Reset(Vec2i screenSize, Color background, double seconds) {
    _screenSize = screenSize;
    _background = ToPixel(background.WithAlpha(1));
    _seconds = seconds;
    ++_frame;
    _view = {};
    _clips.assign(1, {0, 0, screenSize.x, screenSize.y});
    _quads.clear();
}

// Each entry is already cut by those below it, so Place looks only at the last. An empty rectangle
// is pushed too, to keep the pops matched.
void DrawList::PushClip(const Rect& rect, const Affine& placement) {
    _clips.push_back(rect.empty() ? PixelBox{}
                                  : _clips.back().Intersection(BoxAround(ShapeOnScreen(rect, placement))));
}

void DrawList::PopClip() {
    if (_clips.size() > 1)
        _clips.pop_back();
}

void DrawList::AddFill(const Rect& rect, const Affine& placement, Color color, const Material& material) {
    AddCoverage({&SolidTexel, {1, 1}}, rect, placement, color, material);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, const Affine& placement, Color tint,
                         const Material& material) {
    AddWindow(sprite, Rect::FromCorners({}, sprite.size()), rect, placement, tint, material);
}

void DrawList::AddWindow(const Sprite& sprite, const Rect& window, const Rect& rect, const Affine& placement,
                         Color tint, const Material& material) {
    // These tests come before Place, because Place appends at once and a quad refused later would
    // stay in the list half filled.
    Quad* quad = sprite && tint.a > 0 && !window.empty() ? Place(rect, placement) : nullptr;
    if (!quad)
        return;
    const SpriteArt& art = *sprite.art();
    const Material::Shading shading =
        material.Apply({ToColor(art.firstInk), ToColor(art.secondInk), tint}, _seconds);
    quad->texels = reinterpret_cast<const std::uint8_t*>(sprite.pixels());
    quad->stride = art.size.x;
    quad->gridSize = {sprite.width(), sprite.height()};
    quad->window = window;
    quad->colors = {0, ToPixel(shading.firstInk * shading.tint), ToPixel(shading.secondInk * shading.tint),
                    ToPixel(Color::Black() * shading.tint)};
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, const Affine& placement, Color tint,
                         const Material& material) {
    AddSlices(Middle::Stretched, sprite, rect, placement, tint, material);
}

void DrawList::AddTiled(const Sprite& sprite, const Rect& rect, const Affine& placement, Color tint,
                        const Material& material) {
    AddSlices(Middle::Repeated, sprite, rect, placement, tint, material);
}

void DrawList::AddCoverage(const Coverage& coverage, const Rect& rect, const Affine& placement, Color color,
                           const Material& material) {
    // The material goes first, so that a colour it makes fully transparent adds no quad.
    color = material.Apply({.tint = color}, _seconds).tint;
    Quad* quad = coverage.size.x > 0 && coverage.size.y > 0 && color.a > 0 ? Place(rect, placement) : nullptr;
    if (!quad)
        return;
    quad->kind = Quad::Kind::Coverage;
    // The bytes start with the top row but the screen's y goes up, so reading starts at the last
    // row and steps back: 3 rows of 5 start at byte 10 with a stride of -5.
    quad->texels = coverage.bytes + (coverage.size.y - 1) * coverage.size.x;
    quad->stride = -coverage.size.x;
    quad->gridSize = coverage.size;
    quad->window = Rect::FromCorners({}, coverage.size.ToVec2());
    quad->colors = {ToPixel(color)};
}

bool DrawList::DrawsSameAs(const DrawList& other) const {
    return _screenSize == other._screenSize && _background == other._background && _quads == other._quads;
}

// Copied quads keep their bounds and are not clipped again. Going through Reset also advances the
// frame count.
void DrawList::CopyFirst(const DrawList& other, std::size_t count) {
    Reset(other._screenSize);
    _background = other._background;
    _seconds = other._seconds;
    const auto quads = other.quads().first(std::min(count, other._quads.size()));
    _quads.assign(quads.begin(), quads.end());
}

void DrawList::AddSlices(Middle middle, const Sprite& sprite, const Rect& rect, const Affine& placement,
                         Color tint, const Material& material) {
    if (rect.empty())
        return;
    const SpriteBorder border = sprite.border();
    const std::array columns{0, border.left, sprite.width() - border.right, sprite.width()};
    const std::array rows{0, border.bottom, sprite.height() - border.top, sprite.height()};
    const std::array xs = Cuts(rect.x, rect.width, border.left, border.right);
    const std::array ys = Cuts(rect.y, rect.height, border.bottom, border.top);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vec2i corner{columns[column], rows[row]};
            const Sprite slice =
                sprite.SubRect(corner, Vec2i{columns[column + 1], rows[row + 1]} - corner, {});
            const Rect area = Rect::FromCorners({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            const bool repeats = middle == Middle::Repeated;
            // A repeated middle takes its window from the area, not the slice: 31 units over a
            // slice 7 pixels wide show it a little over four times.
            const Rect window{0, 0, repeats && column == 1 ? area.width : slice.size().x,
                              repeats && row == 1 ? area.height : slice.size().y};
            AddWindow(slice, window, area, placement, tint, material);
        }
    }
}

Affine DrawList::ShapeOnScreen(const Rect& rect, const Affine& placement) const {
    const bool snaps = IsUpright(placement);
    const auto onScreen = [&](float x, float y) {
        const Vec2 inView = placement.Apply({x, y});
        return _view.Apply(snaps ? Snapped(inView) : inView);
    };
    const Vec2 origin = onScreen(rect.x, rect.y);
    const Vec2 right = onScreen(rect.max().x, rect.y);
    const Vec2 above = onScreen(rect.x, rect.max().y);
    // An upright placement can still lie in a turned view, so the result is tested as well. Turned
    // shapes keep their exact corners.
    if (const Affine exact{right - origin, above - origin, origin}; !IsUpright(exact))
        return exact;
    // Corners are rounded, not sizes: edges at 10.4 and 13.6 become 10 and 14, and a neighbour
    // that starts at 13.6 starts at 14 too.
    const Vec2 corner = Nearest(origin);
    return {Nearest(right) - corner, Nearest(above) - corner, corner};
}

Quad* DrawList::Place(const Rect& rect, const Affine& placement) {
    if (rect.empty())
        return nullptr;
    const Affine shape = ShapeOnScreen(rect, placement);
    const PixelBox bounds = BoxAround(shape).Intersection(_clips.back());
    // A turned shape with no area can still have a box with some, so the determinant is tested
    // too; isnormal also refuses infinity and NaN.
    if (bounds.empty() || !std::isnormal(shape.determinant()))
        return nullptr;
    // The pointer holds only until the next quad is added, which may move the vector's memory.
    return &_quads.emplace_back(Quad{.shape = shape, .bounds = bounds});
}

} // namespace quillrun
