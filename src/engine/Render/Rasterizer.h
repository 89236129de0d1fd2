#pragma once

#include "engine/Render/Bitmap.h"
#include "engine/Render/Quad.h"

#include <span>

namespace quillrun {

class DrawList;

/// Turns a draw list into pixels, always taking the nearest texel. The window and the tests share it, so a
/// screenshot is exactly what a player sees.
///
/// A quad is drawn a row at a time: the row is shaded into a buffer, each texel once for the run of pixels
/// that it covers, then blended four pixels at once. Art is shown enlarged, so most rows repeat one of the
/// last two shaded and are only blended.
class Rasterizer {
public:
    /// The target takes the list's screen size.
    void Draw(const DrawList& list, Bitmap& target);
    /// Draws only these parts of the screen, over a target of the list's screen size that holds the rest.
    /// Each pixel comes out exactly as a whole drawing gives it.
    void Draw(const DrawList& list, std::span<const PixelBox> areas, Bitmap& target);
    /// Lays these quads over `beneath`, the picture of all that comes before them, into a target that takes
    /// its size. When the lowest quad covers the screen it reads `beneath` as it draws, so the picture is not
    /// copied first.
    void DrawOver(std::span<const Quad> quads, const Bitmap& beneath, Bitmap& target);

private:
    void DrawArea(std::span<const Quad> quads, Pixel background, const PixelBox& area, bool covered,
                  Bitmap& target);
    /// Draws the quads in the area over what `behind` holds there; see `DrawQuad`.
    void DrawQuads(std::span<const Quad> quads, const PixelBox& area, const Bitmap& behind, Bitmap& target);
    /// Draws the part of the quad in `box` over what `behind` holds there. Only an upright quad may read a
    /// picture other than the target.
    void DrawQuad(const Quad& quad, const PixelBox& box, const Bitmap& behind, Bitmap& target);
    template <class Shader>
    void DrawUpright(const Quad& quad, Shader shade, const PixelBox& box, const Bitmap& behind,
                     Bitmap& target);
    template <class Shader>
    void DrawTurned(const Quad& quad, Shader shade, const PixelBox& box, Bitmap& target);

    /// The pixels of an upright row that show one texel: from `start` up to where the next run starts. The
    /// last run only marks the end of the row.
    struct Run {
        int offset;
        int start;
    };
    std::vector<Run> _runs;
    // For each pixel of a shaded row: its premultiplied colour, and the share left of what is behind. An
    // upright quad keeps its last two rows here, one after the other; a turned quad shades one row at the
    // start.
    std::vector<Pixel> _colors;
    std::vector<std::uint32_t> _keeps;
};

} // namespace quillrun
