#pragma once

#include "engine/Text/FallbackFont.h"
#include "engine/Text/PixelFont.h"
#include "engine/Text/Typeface.h"

#include <memory>

namespace quillrun {

/// A glyph as it is set at some text size. Lengths are in units.
struct SizedGlyph {
    /// Null when no font has the character. Holding it keeps a glyph of the fallback fonts alive; those of
    /// our own cuts live as long as the fonts.
    std::shared_ptr<const Glyph> glyph;
    /// The size of one of the glyph's pixels.
    float scale = 0;
    /// How far the glyph's baseline lies above the line's.
    float rise = 0;
    /// The blank end of the advance.
    float gap = 0;

    float advance() const { return glyph ? static_cast<float>(glyph->advance) * scale : 0; }
};

/// The vertical measures of a text size, in units.
struct LineMetrics {
    /// The size of one pixel of our own font.
    float pixel = 0;
    /// From the bottom of a line up to its baseline.
    float baseline = 0;
    /// From one baseline to the next.
    float pitch = 0;
};

/// All the fonts of the game. It picks the cut for a text size, and the fallback for a character that the cut
/// lacks. Sizes up to 8 are set in the text cut, larger ones in the heading cut.
class Fonts {
public:
    /// Loads the baked cuts. The game has one: `Engine::Local<Fonts>()`.
    Fonts();

    SizedGlyph Find(char32_t character, int size, Typeface typeface = Typeface::Standard, bool bold = false);
    LineMetrics Metrics(int size) const;

    /// Whether the character can be drawn at all.
    bool HasGlyph(char32_t character, Typeface typeface = Typeface::Standard);
    /// Whether both of our own cuts have the character.
    bool HasOwnGlyph(char32_t character) const;

private:
    const PixelFont& CutFor(int size) const { return size <= _text.line ? _text : _heading; }
    FallbackFont& FallbackFor(Typeface typeface) {
        return typeface == Typeface::Japanese ? _japanese : _standard;
    }

    PixelFont _text;
    PixelFont _heading;
    FallbackFont _standard;
    FallbackFont _japanese;
};

} // namespace quillrun
