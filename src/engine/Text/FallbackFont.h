#pragma once

#include "engine/Text/Glyph.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>

namespace quillrun {

/// The glyph with each stroke one pixel wider, to the right: a bold cut of a face that has none.
Glyph Emboldened(const Glyph& plain);

/// A Unifont file, for the scripts that our own font leaves out. It is opened at once: every game needs it
/// sooner or later, since the list of languages names each in its own script, and a face opened halfway
/// through a session would be memory that only appears later.
class FallbackFont {
public:
    /// The height of the grid that its glyphs are drawn on.
    static constexpr int CellHeight = 16;

    explicit FallbackFont(const std::filesystem::path& file);
    ~FallbackFont();

    /// Null when the font lacks the character. The glyph lives as long as the font. A bold glyph is the plain
    /// one with every stroke doubled one pixel to the right, which gives it the weight of our heading cut.
    const Glyph* Find(char32_t character, bool bold = false);

private:
    class Face;

    std::unique_ptr<Face> _face;
    std::unordered_map<char32_t, std::optional<Glyph>> _glyphs;
    std::unordered_map<char32_t, Glyph> _boldGlyphs;
};

} // namespace quillrun
