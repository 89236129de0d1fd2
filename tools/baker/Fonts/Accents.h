#pragma once

#include "engine/Text/PixelFont.h"

namespace quillrun {

/// The picture of a combining accent, and where on a letter it goes.
struct Mark {
    enum class Place {
        /// Centred, one clear row over the letter.
        Above,
        /// Centred, hanging from the baseline.
        Below,
        /// Hanging from the baseline at the letter's right edge.
        Tail
    };

    char32_t character;
    Place place;
    Glyph glyph;
};

/// Adds each Latin or Cyrillic letter that Unicode spells as one of the font's letters and one of these
/// marks, unless it was drawn by hand. Of two pictures for a mark, a letter takes the one that centres
/// exactly.
void AddAccentedLetters(PixelFont& font, const std::vector<Mark>& marks);

} // namespace quillrun
