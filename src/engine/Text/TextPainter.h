#pragma once

#include "engine/Core/LruCache.h"
#include "engine/Math/Affine.h"
#include "engine/Math/Color.h"
#include "engine/Render/Material.h"
#include "engine/Text/GlyphRaster.h"

#include <memory>
#include <tuple>

namespace quillrun {

class DrawList;
struct TextLayout;

/// Draws laid-out text, and keeps the glyphs that it has rasterised, as far as MostKeptBytes of them.
///
/// Glyphs are rasterised for the view's pixel size and stand on whole pixels. The placement's own scale only
/// stretches them, so a label that pops or pulses rasterises nothing.
class TextPainter {
public:
    /// Beyond this the rasters drawn longest ago are let go. Every text of a busy screen at the size of a
    /// large phone takes a few hundred KiB, and a window dragged to another size leaves the old sizes to age.
    static constexpr std::size_t MostKeptBytes = 2 << 20;

    struct Style {
        /// Where each line lies in the block's width: 0 is left, 1 right.
        float alignment = 0;
        Color color;
        /// A rim of one unit round the glyphs.
        Color outline = Color::Clear();
        /// Applies to the letters alone.
        Material material;
    };

    /// `topLeft` is the corner of the text's block, in the frame that `placement` puts in the list's view.
    void Draw(DrawList& list, const TextLayout& layout, Vec2 topLeft, const Affine& placement,
              const Style& style);

    std::size_t keptBytes() const { return _bytes; }

private:
    enum class Layer { Outline, Letters };

    void DrawLayer(Layer layer, DrawList& list, const TextLayout& layout, const Affine& block,
                   const Style& style);
    const GlyphRaster& RasterOf(const std::shared_ptr<const Glyph>& glyph, float scale, int spread,
                                std::uint64_t frame);
    void DropUnseen(std::uint64_t frame);

    struct Kept {
        /// Held so that no other glyph comes to live at its address while the raster is kept under it.
        std::shared_ptr<const Glyph> glyph;
        GlyphRaster raster;
        /// The draw list's frame that used it last.
        std::uint64_t frame = 0;
    };

    LruCache<std::tuple<const Glyph*, float, int>, Kept> _rasters;
    std::size_t _bytes = 0;
};

} // namespace quillrun
