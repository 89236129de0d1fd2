/*
 * Rounds the text's corner and each glyph's place to whole screen pixels, then converts back to
 * units for the draw list. Rasters come from a cache and are stamped with the frame that uses
 * them; the cache is trimmed after both layers are drawn, so those stamps already protect what
 * this text needs.
 */
#include "engine/Text/TextPainter.h"

#include "engine/Math/Scalar.h"
#include "engine/Render/DrawList.h"
#include "engine/Text/TextLayout.h"

namespace quillrun {
namespace {

/// Frames are compared by the address of their rasters, with the one shown before, so a raster that a recent
/// frame drew stays, whatever the budget.
constexpr std::uint64_t FramesThatMayBeCompared = 4;

// Halves go up on both sides of zero, unlike with std::round: 2.5 becomes 3 and -2.5 becomes -2.
Vec2 Rounded(Vec2 point) {
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}

} // namespace

void TextPainter::Draw(DrawList& list, const TextLayout& layout, Vec2 topLeft, const Affine& placement,
                       const Style& style) {
    const Affine& view = list.view();
    // The corner is taken back through the view below, which a view without a usable inverse does
    // not allow.
    if (!std::isnormal(view.determinant()))
        return;
    const Vec2 corner = Rounded(view.Apply(placement.Apply(topLeft)));
    const Affine block{placement.xAxis, placement.yAxis, view.Unapply(corner)};
    // The rims of the whole text go first, so that none is added after a neighbouring letter.
    if (style.outline.a > 0)
        DrawLayer(Layer::Outline, list, layout, block, style);
    DrawLayer(Layer::Letters, list, layout, block, style);
    DropUnseen(list.frame());
}

void TextPainter::DrawLayer(Layer layer, DrawList& list, const TextLayout& layout, const Affine& block,
                            const Style& style) {
    const float pixelsPerUnit = list.view().xAxis.length();
    const bool isOutline = layer == Layer::Outline;
    for (const TextLayout::Line& line : layout.lines) {
        const Vec2 start{std::floor((layout.size.x - line.width) * style.alignment), -line.depth};
        for (const auto& [glyph, scale, pen] : line.glyphs) {
            // One unit in the glyph's own pixels, rounded down but at least 1: a scale of 0.5
            // gives 2, and 2/3 gives 1. The slack keeps a quotient just below a whole number from
            // losing a pixel.
            const int spread = isOutline ? std::max(1, FloorToInt(1 / scale + TextLayout::Slack)) : 0;
            const GlyphRaster& raster = RasterOf(glyph, scale * pixelsPerUnit, spread, list.frame());
            const Vec2 corner = Rounded((start + pen) * pixelsPerUnit) + raster.offset.ToVec2();
            list.AddCoverage(
                {raster.coverage.data(), raster.size},
                Rect::FromCorners(corner / pixelsPerUnit, (corner + raster.size.ToVec2()) / pixelsPerUnit),
                block, isOutline ? style.outline : style.color, isOutline ? Material() : style.material);
        }
    }
}

const GlyphRaster& TextPainter::RasterOf(const std::shared_ptr<const Glyph>& glyph, float scale, int spread,
                                         std::uint64_t frame) {
    const std::tuple key{glyph.get(), scale, spread};
    Kept* kept = _rasters.Find(key);
    if (!kept) {
        kept = &_rasters.Add(key, {glyph, GlyphRaster::Of(*glyph, scale, spread)});
        _bytes += kept->raster.coverage.size();
    }
    kept->frame = frame;
    return kept->raster;
}

void TextPainter::DropUnseen(std::uint64_t frame) {
    // A raster used last in frame 10 can go from frame 15 on, since 10 + 4 < 15. The loop ends at
    // the first one too recent to drop, even if the bytes are still over the budget.
    for (const Kept* oldest = _rasters.Oldest();
         _bytes > MostKeptBytes && oldest && oldest->frame + FramesThatMayBeCompared < frame;
         oldest = _rasters.Oldest()) {
        // Counted off before the drop, since `oldest` points at the very entry that goes.
        _bytes -= oldest->raster.coverage.size();
        _rasters.DropOldest();
    }
}

} // namespace quillrun
