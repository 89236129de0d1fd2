#include "engine/Text/GlyphRaster.h"

#include "engine/Math/Rect.h"
#include "engine/Math/Scalar.h"
#include "engine/Text/Glyph.h"

namespace quillrun {
namespace {

/// An edge this close to a pixel's border lies on it.
constexpr float Slack = 0.01f;

/// `y` counts up from the baseline.
bool InkNear(const Glyph& glyph, int x, int y, int spread) {
    const int row = glyph.top - 1 - y;
    for (int dy = -spread; dy <= spread; ++dy) {
        for (int dx = -spread; dx <= spread; ++dx) {
            if (glyph.InkAt(x + dx, row + dy))
                return true;
        }
    }
    return false;
}

/// The inked share of an area, which is given in the glyph's pixels.
float InkShare(const Glyph& glyph, const Rect& area, int spread) {
    float inked = 0;
    for (int y = FloorToInt(area.y); y < area.max().y; ++y) {
        for (int x = FloorToInt(area.x); x < area.max().x; ++x) {
            const Rect part =
                area.Intersection(Rect::FromCorners(Vec2i{x, y}.ToVec2(), Vec2i{x + 1, y + 1}.ToVec2()));
            if (InkNear(glyph, x, y, spread))
                inked += part.width * part.height;
        }
    }
    return inked / (area.width * area.height);
}

} // namespace

GlyphRaster GlyphRaster::Of(const Glyph& glyph, float scale, int spread) {
    const Vec2 low = Vec2i{-spread, glyph.top - glyph.height - spread}.ToVec2() * scale;
    const Vec2 high = Vec2i{glyph.width + spread, glyph.top + spread}.ToVec2() * scale;
    const Vec2i first{FloorToInt(low.x + Slack), FloorToInt(low.y + Slack)};
    const Vec2i end{CeilToInt(high.x - Slack), CeilToInt(high.y - Slack)};
    GlyphRaster raster{.offset = first + Vec2i{RoundToInt(glyph.left * scale), 0}, .size = end - first};

    // A letter that runs into the next one fills its last column, or a faint seam would show at the join.
    const bool joins = glyph.left + glyph.width >= glyph.advance;
    for (int y = end.y - 1; y >= first.y; --y) {
        for (int x = first.x; x < end.x; ++x) {
            const float width = joins ? std::min(1.0f, high.x - x) : 1;
            const Rect area{x / scale, y / scale, width / scale, 1 / scale};
            raster.coverage.push_back(
                static_cast<std::uint8_t>(RoundToInt(255 * Clamp01(InkShare(glyph, area, spread)))));
        }
    }
    return raster;
}

} // namespace quillrun
