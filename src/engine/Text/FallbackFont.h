#pragma once

#include "engine/Core/LruCache.h"
#include "engine/Text/Glyph.h"

#include <filesystem>
#include <memory>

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
    /// The glyphs kept for later, plain and bold counted apart, besides those that live texts hold. The texts
    /// of all languages hold some fifteen hundred characters, which a player who keeps changing languages
    /// would otherwise gather for hours; a glyph let go costs a load from the file when it is met again.
    static constexpr std::size_t MostKeptGlyphs = 256;

    explicit FallbackFont(const std::filesystem::path& file);
    ~FallbackFont();

    /// Null when the font lacks the character. A glyph lives as long as somebody holds it: the font lets
    /// those go that it has not been asked for longest, and loads them again when they are asked for. A bold
    /// glyph is the plain one with every stroke doubled one pixel to the right, which gives it the weight of
    /// our heading cut.
    std::shared_ptr<const Glyph> Find(char32_t character, bool bold = false);

    /// How many glyphs, and characters that the font lacks, it keeps now.
    std::size_t keptGlyphs() const { return _glyphs.size(); }

private:
    class Face;

    std::unique_ptr<Face> _face;
    /// By character and boldness; null for a character that the font lacks.
    LruCache<std::pair<char32_t, bool>, std::shared_ptr<const Glyph>> _glyphs;
};

} // namespace quillrun
