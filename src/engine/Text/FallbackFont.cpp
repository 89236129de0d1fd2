/*
 * Supplies one-bit glyphs from a font file through FreeType. Find answers from a bounded cache; on
 * a miss it has Face render the plain glyph, or derives the bold one from the plain one. A
 * character without a glyph gives a null pointer, which is cached too, so the font is not asked
 * again while that entry is kept.
 */
#include "engine/Text/FallbackFont.h"

#include "engine/Core/Console.h"
#include "engine/Text/ArabicShaper.h"

#include <freetype/freetype.h>

#include <optional>

namespace quillrun {
namespace {

/// Unifont gives every Arabic letter a cell of the same width, whose blank sides would read as spaces inside
/// a word.
void TrimSides(Glyph& glyph) {
    // Taken from the old left and advance, so it must come first. With advance 16, left 4 and
    // width 7 the right blank is 5 and becomes 1, left becomes 1 and the advance 9. Sides that are
    // already narrower, or overlap the neighbour, stay as they are.
    const int right = std::min(glyph.advance - glyph.left - glyph.width, 1);
    glyph.left = std::min(glyph.left, 1);
    glyph.advance = glyph.left + glyph.width + right;
}

} // namespace

/// The open file. One that failed to open has no glyphs.
class FallbackFont::Face {
public:
    explicit Face(const std::filesystem::path& file) {
        // Stops at the first step that fails, so the later ones never get a missing library or
        // face. Width 0 means the same as the height.
        _open = FT_Init_FreeType(&_library) == 0 && FT_New_Face(_library, file.c_str(), 0, &_face) == 0 &&
                FT_Set_Pixel_Sizes(_face, 0, CellHeight) == 0;
        if (!_open)
            Console::Error(fmt::format("Cannot open the font {}", file.string()));
    }
    // Releases the library's faces as well, so _face needs no call of its own.
    ~Face() { FT_Done_FreeType(_library); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    std::optional<Glyph> Load(char32_t character) {
        const FT_UInt index = _open ? FT_Get_Char_Index(_face, character) : 0;
        // Index 0 is the font's picture for missing characters, which is not wanted as a glyph.
        if (index == 0 ||
            FT_Load_Glyph(_face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return std::nullopt;

        constexpr int SubpixelsPerPixel = 64;
        // FreeType renders coverage from 0 to 255; 127 stays blank and 128 is ink.
        constexpr int HalfCovered = 128;
        const FT_GlyphSlotRec& slot = *_face->glyph;
        Glyph glyph{.width = static_cast<int>(slot.bitmap.width),
                    .height = static_cast<int>(slot.bitmap.rows),
                    .left = slot.bitmap_left,
                    .top = slot.bitmap_top,
                    .advance = static_cast<int>(slot.advance.x / SubpixelsPerPixel)};
        for (int row = 0; row < glyph.height; ++row) {
            // Pitch is the distance between rows in bytes and can exceed the width. The pixels are
            // copied because the slot is overwritten by the next load.
            for (int x = 0; x < glyph.width; ++x)
                glyph.ink.push_back(slot.bitmap.buffer[row * slot.bitmap.pitch + x] >= HalfCovered);
        }
        if (ArabicShaper::IsArabic(character))
            TrimSides(glyph);
        return glyph;
    }

private:
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
    bool _open = false;
};

FallbackFont::FallbackFont(const std::filesystem::path& file) : _face(std::make_unique<Face>(file)) {}

// Defined here because the unique_ptr needs the complete Face to delete it.
FallbackFont::~FallbackFont() = default;

std::shared_ptr<const Glyph> FallbackFont::Find(char32_t character, bool bold) {
    if (const std::shared_ptr<const Glyph>* kept = _glyphs.Find({character, bold}))
        return *kept;
    std::shared_ptr<const Glyph> glyph;
    if (bold) {
        // Goes through the cache, so the plain glyph is kept as well.
        if (const std::shared_ptr<const Glyph> plain = Find(character))
            glyph = std::make_shared<const Glyph>(Emboldened(*plain));
    } else if (std::optional<Glyph> loaded = _face->Load(character)) {
        glyph = std::make_shared<const Glyph>(std::move(*loaded));
    }
    _glyphs.Add({character, bold}, glyph);
    // Glyphs are shared, so one that is dropped here lives on with whoever still holds it.
    while (_glyphs.size() > MostKeptGlyphs)
        _glyphs.DropOldest();
    return glyph;
}

// Lays the glyph over a copy of itself moved one pixel to the right: a row 1 0 0 becomes 1 1 0 0.
// An inkless glyph such as a space keeps its advance.
Glyph Emboldened(const Glyph& plain) {
    if (plain.width == 0)
        return plain;
    Glyph bold{.width = plain.width + 1,
               .height = plain.height,
               .left = plain.left,
               .top = plain.top,
               .advance = plain.advance + 1,
               .ink = {}};
    bold.ink.resize(static_cast<std::size_t>(bold.width * bold.height));
    for (int row = 0; row < bold.height; ++row) {
        // Asks InkAt for x = -1 and x = plain.width, one step beyond either side, and relies on
        // both being blank.
        for (int x = 0; x < bold.width; ++x)
            bold.ink[static_cast<std::size_t>(row * bold.width + x)] =
                plain.InkAt(x, row) || plain.InkAt(x - 1, row) ? 1 : 0;
    }
    return bold;
}

} // namespace quillrun
