#pragma once

#include "engine/Math/Vec2.h"

#include <cstdint>
#include <vector>

namespace quillrun {

struct Glyph;

/// A glyph in screen pixels. Each pixel holds the share of it that ink covers, so a whole scale is perfectly
/// crisp, and at any other scale all strokes still weigh the same.
struct GlyphRaster {
    /// From the pen to the lower left corner.
    Vec2i offset;
    Vec2i size;
    /// From 0 to 255, top row first.
    std::vector<std::uint8_t> coverage;

    /// `scale` is in screen pixels for one of the glyph's. `spread` fattens the glyph by so many of its own
    /// pixels on every side, which gives its outline.
    static GlyphRaster Of(const Glyph& glyph, float scale, int spread = 0);
};

} // namespace quillrun
