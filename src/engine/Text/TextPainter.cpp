#include "engine/Text/TextPainter.h"

#include "engine/Math/Scalar.h"
#include "engine/Render/DrawList.h"
#include "engine/Text/TextLayout.h"

namespace quillrun {
namespace {

/// Dragging the window's edge passes through hundreds of pixel sizes, whose rasters must not pile up.
constexpr std::size_t BytesKeptOnResize = 1 << 20;

Vec2 Rounded(Vec2 point) {
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}

} // namespace

void TextPainter::Draw(DrawList& list, const TextLayout& layout, Vec2 topLeft, const Affine& placement,
                       const Style& style) {
    const Affine& view = list.view();
    if (!std::isnormal(view.determinant()))
        return;
    ForgetOtherScreens(list.screenSize());
    const Vec2 corner = Rounded(view.Apply(placement.Apply(topLeft)));
    const Affine block{placement.xAxis, placement.yAxis, view.Unapply(corner)};
    if (style.outline.a > 0)
        DrawLayer(Layer::Outline, list, layout, block, style);
    DrawLayer(Layer::Letters, list, layout, block, style);
}

void TextPainter::DrawLayer(Layer layer, DrawList& list, const TextLayout& layout, const Affine& block,
                            const Style& style) {
    const float pixelsPerUnit = list.view().xAxis.length();
    const bool isOutline = layer == Layer::Outline;
    for (const TextLayout::Line& line : layout.lines) {
        const Vec2 start{std::floor((layout.size.x - line.width) * style.alignment), -line.depth};
        for (const auto& [glyph, scale, pen] : line.glyphs) {
            const int spread = isOutline ? std::max(1, FloorToInt(1 / scale + TextLayout::Slack)) : 0;
            const GlyphRaster& raster = RasterOf(*glyph, scale * pixelsPerUnit, spread);
            const Vec2 corner = Rounded((start + pen) * pixelsPerUnit) + raster.offset.ToVec2();
            list.AddCoverage(
                {raster.coverage.data(), raster.size},
                Rect::FromCorners(corner / pixelsPerUnit, (corner + raster.size.ToVec2()) / pixelsPerUnit),
                block, isOutline ? style.outline : style.color, isOutline ? Material() : style.material);
        }
    }
}

const GlyphRaster& TextPainter::RasterOf(const Glyph& glyph, float scale, int spread) {
    const auto [entry, isNew] = _rasters.try_emplace({&glyph, scale, spread});
    if (isNew) {
        entry->second = GlyphRaster::Of(glyph, scale, spread);
        _bytes += entry->second.coverage.size();
    }
    return entry->second;
}

void TextPainter::ForgetOtherScreens(Vec2i screenSize) {
    if (std::exchange(_screenSize, screenSize) != screenSize && _bytes > BytesKeptOnResize) {
        _rasters.clear();
        _bytes = 0;
    }
}

} // namespace quillrun
