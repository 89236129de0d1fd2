#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Text/Typeface.h"

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillrun {

class Fonts;
struct Glyph;

struct TextStyle {
    static constexpr float NoWrap = std::numeric_limits<float>::infinity();

    int size = 8;
    Typeface typeface = Typeface::Standard;
    /// Sets the fallback font's glyphs in their bold form. Our own cuts have their weight already.
    bool bold = false;
    /// Lines are broken to stay within this. A word that is wider by itself sticks out; it is never cut.
    float wrapWidth = NoWrap;

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines, with a place for each glyph. Lengths are in units, and do not depend on the
/// screen.
struct TextLayout {
    struct PlacedGlyph {
        std::shared_ptr<const Glyph> glyph;
        /// The size of one of the glyph's pixels.
        float scale;
        /// The pen, from the left end of the line's baseline.
        Vec2 pen;
    };

    struct Line {
        /// As drawn, from the left.
        std::u32string text;
        std::vector<PlacedGlyph> glyphs;
        float width = 0;
        /// From the top of the text down to this line's baseline.
        float depth = 0;
    };

    /// Rounding errors up to this never break a line or count as sticking out.
    static constexpr float Slack = 0.01f;

    std::vector<Line> lines;
    /// An empty text is as high as one line.
    Vec2 size;
    /// The characters that no font has. A replacement mark is drawn for each.
    std::u32string missing;

    bool FitsIn(Vec2 box) const { return size.x <= box.x + Slack && size.y <= box.y + Slack; }

    /// A text with any Arabic in it is shaped, and reads from right to left.
    static TextLayout Of(std::string_view text, const TextStyle& style, Fonts& fonts);
};

} // namespace quillrun
