/*
 * Builds accented letters out of a base letter and the picture of a mark. For each code point in
 * two ranges, utf8proc splits it, the base is looked up in the font, a mark is chosen by width,
 * and both are stamped into a new glyph. Tops count upwards from the baseline, while rows of ink
 * run downwards.
 */
#include "tools/baker/Fonts/Accents.h"

#include <utf8proc.h>

namespace quillrun {
namespace {

constexpr int ClassOfMarksAbove = 230;
constexpr std::pair<char32_t, char32_t> AccentedRanges[] = {{U'À', U'ž'}, {U'Ѐ', U'џ'}};

// The first match is the fallback, and a later one that centres evenly replaces it: for a letter 5
// wide, a mark 3 wide beats one 2 wide.
const Mark* ChooseMark(const std::vector<Mark>& marks, char32_t character, int letterWidth) {
    const Mark* chosen = nullptr;
    for (const Mark& mark : marks) {
        if (mark.character == character && (!chosen || (letterWidth - mark.glyph.width) % 2 == 0))
            chosen = &mark;
    }
    return chosen;
}

// The target's box must enclose the piece's box. Ink is merged with OR, so clear pixels erase
// nothing.
void Stamp(Glyph& target, const Glyph& piece) {
    for (int row = 0; row < piece.height; ++row) {
        for (int x = 0; x < piece.width; ++x) {
            const int index = (row + target.top - piece.top) * target.width + x + piece.left - target.left;
            target.ink[index] |= piece.InkAt(x, row);
        }
    }
}

Glyph Compose(const Glyph& letter, const Mark& mark) {
    Glyph accent = mark.glyph;
    const int spare = letter.width - accent.width;
    accent.left = mark.place == Mark::Place::Tail ? spare : (spare + 1) >> 1;
    // With a letter top of 7 and an accent 2 high, the top is 10: the accent fills rows 10 and 9,
    // and row 8 stays clear.
    accent.top = mark.place == Mark::Place::Above ? letter.top + 1 + accent.height : 0;

    Glyph whole{.left = std::min(letter.left, accent.left),
                .top = std::max(letter.top, accent.top),
                .advance = letter.advance};
    whole.width = std::max(letter.left + letter.width, accent.left + accent.width) - whole.left;
    whole.height = whole.top - std::min(letter.top - letter.height, accent.top - accent.height);
    whole.ink.resize(static_cast<size_t>(whole.width) * whole.height);
    Stamp(whole, letter);
    Stamp(whole, accent);
    return whole;
}

void AddAccentedLetter(PixelFont& font, const std::vector<Mark>& marks, char32_t character) {
    std::array<utf8proc_int32_t, 2> parts{};
    // The result is the number of parts, so letters that do not split into exactly two are left
    // out.
    if (utf8proc_decompose_char(static_cast<utf8proc_int32_t>(character), parts.data(), parts.size(),
                                UTF8PROC_DECOMPOSE, nullptr) != std::ssize(parts))
        return;
    // A mark above takes the place of the dot, so the dotless letter is the base.
    const bool replacesDot =
        parts[0] == 'i' && utf8proc_get_property(parts[1])->combining_class == ClassOfMarksAbove;
    const auto letter = font.glyphs.find(replacesDot ? U'ı' : static_cast<char32_t>(parts[0]));
    if (letter == font.glyphs.end())
        return;
    if (const Mark* mark = ChooseMark(marks, static_cast<char32_t>(parts[1]), letter->second.width))
        font.glyphs.try_emplace(character, Compose(letter->second, *mark));
}

} // namespace

void AddAccentedLetters(PixelFont& font, const std::vector<Mark>& marks) {
    for (const auto& [first, last] : AccentedRanges) {
        for (char32_t character = first; character <= last; ++character)
            AddAccentedLetter(font, marks, character);
    }
}

} // namespace quillrun
