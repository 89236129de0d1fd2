#pragma once

#include "engine/Math/Affine.h"
#include "engine/Math/Color.h"
#include "engine/Render/Material.h"
#include "engine/Text/GlyphRaster.h"

#include <map>
#include <tuple>

namespace quillrun {

class DrawList;
struct TextLayout;

/// Draws laid-out text, and keeps every glyph that it has rasterised.
///
/// Glyphs are rasterised for the view's pixel size and stand on whole pixels. The placement's own scale only
/// stretches them, so a label that pops or pulses rasterises nothing.
class TextPainter {
public:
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

private:
    enum class Layer { Outline, Letters };

    void DrawLayer(Layer layer, DrawList& list, const TextLayout& layout, const Affine& block,
                   const Style& style);
    const GlyphRaster& RasterOf(const Glyph& glyph, float scale, int spread);
    void ForgetOtherScreens(Vec2i screenSize);

    std::map<std::tuple<const Glyph*, float, int>, GlyphRaster> _rasters;
    std::size_t _bytes = 0;
    Vec2i _screenSize;
};

} // namespace quillrun
