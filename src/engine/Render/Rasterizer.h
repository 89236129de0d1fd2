#pragma once

#include "engine/Render/Bitmap.h"

namespace quillrun {

class DrawList;
struct Quad;

/// Turns a draw list into pixels, always taking the nearest texel. The window and the tests share it, so a
/// screenshot is exactly what a player sees.
///
/// A quad is drawn a row at a time: the row is coloured into a buffer, then blended four pixels at once. Art
/// is shown enlarged, so most rows repeat the one before and are only blended.
class Rasterizer {
public:
    /// The target takes the list's screen size.
    void Draw(const DrawList& list, Bitmap& target);

private:
    template <class Shader>
    void DrawQuad(const Quad& quad, Shader shade, Bitmap& target);
    template <class Shader>
    void DrawUpright(const Quad& quad, Shader shade, Bitmap& target);
    template <class Shader>
    void DrawTurned(const Quad& quad, Shader shade, Bitmap& target);
    void BlendRow(Pixel* target, int count) const;

    // For each pixel of the row: its texel's offset, its premultiplied colour, and the share left of what is
    // behind.
    std::vector<int> _offsets;
    std::vector<Pixel> _colors;
    std::vector<std::uint32_t> _keeps;
};

} // namespace quillrun
