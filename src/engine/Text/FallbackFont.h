#pragma once

#include "engine/Text/Glyph.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>

namespace quillrun {

/// A Unifont file, for the scripts that our own font leaves out. It is opened when a character is first asked
/// of it, so a game in a Latin or Cyrillic language never pays for it.
class FallbackFont {
public:
    /// The height of the grid that its glyphs are drawn on.
    static constexpr int CellHeight = 16;

    explicit FallbackFont(std::filesystem::path file);
    ~FallbackFont();

    /// Null when the font lacks the character. The glyph lives as long as the font.
    const Glyph* Find(char32_t character);

private:
    class Face;

    std::filesystem::path _file;
    std::unique_ptr<Face> _face;
    std::unordered_map<char32_t, std::optional<Glyph>> _glyphs;
};

} // namespace quillrun
