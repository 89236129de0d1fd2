#pragma once

#include "engine/Text/Glyph.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quillrun {

/// One cut of our own font, in the form that the baker writes and the game reads.
struct PixelFont {
    /// The blank column that ends every advance, and that the end of a line does not count.
    static constexpr int LetterGap = 1;

    /// The height of a line, and the text size at which one pixel is one unit.
    int line = 0;
    /// From the bottom of a line up to its baseline.
    int baseline = 0;
    /// The room between two lines.
    int leading = 0;
    std::map<char32_t, Glyph> glyphs;

    std::string ToBytes() const;
    /// Nothing when the bytes are cut short or are no font.
    static std::optional<PixelFont> FromBytes(std::string_view bytes);

    bool operator==(const PixelFont&) const = default;
};

} // namespace quillrun
