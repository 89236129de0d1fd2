/*
 * Uses FriBidi for both steps of preparing Arabic text. Shape filters marks, swaps digits and
 * joins letters while the text stays in reading order; VisualOrder later resolves the directions
 * within one wrapped line and reorders it. Wrapping has to happen in between, because a reordered
 * paragraph would put its end on the first line.
 */
#include "engine/Text/ArabicShaper.h"

#include "engine/Text/Utf8.h"

#include <fribidi.h>

namespace quillrun {
namespace {

constexpr char32_t HinduZero = U'\u0660';

// Covers the combining marks from fathatan on, and the superscript alef at U+0670.
bool IsVowelMark(char32_t character) {
    return (character >= U'\u064B' && character <= U'\u065F') || character == U'\u0670';
}

/// A text with the direction of each character resolved, in a paragraph that runs right to left.
struct ResolvedText {
    explicit ResolvedText(std::u32string_view text)
        : length(static_cast<FriBidiStrIndex>(text.size())), characters(text.begin(), text.end()),
          types(text.size()), levels(text.size()) {
        std::vector<FriBidiBracketType> brackets(text.size());
        FriBidiParType direction = FRIBIDI_PAR_RTL;
        // Each call needs the result of the one before: bracket types depend on the character
        // types, and levels on both. A level of 0 from the last call means that it failed.
        fribidi_get_bidi_types(characters.data(), length, types.data());
        fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());
        if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                                levels.data()) == 0)
            throw std::bad_alloc();
    }

    FriBidiStrIndex length;
    std::vector<FriBidiChar> characters;
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiLevel> levels;
};

std::u32string JoinLetters(std::u32string_view text) {
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiChar> characters(text.begin(), text.end());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiArabicProp> joins(text.size());
    // Level 1 means right to left. The whole text gets it without being resolved, because nothing
    // is reordered here.
    const std::vector<FriBidiLevel> rightToLeft(text.size(), 1);
    fribidi_get_bidi_types(characters.data(), length, types.data());
    fribidi_get_joining_types(characters.data(), length, joins.data());
    fribidi_join_arabic(types.data(), length, rightToLeft.data(), joins.data());
    fribidi_shape_arabic(FRIBIDI_FLAGS_ARABIC, rightToLeft.data(), length, joins.data(), characters.data());
    // A lam-alef ligature leaves a filler in the place of one of its two letters.
    std::erase(characters, FRIBIDI_CHAR_FILL);
    return {characters.begin(), characters.end()};
}

} // namespace

std::string ArabicShaper::Shape(std::string_view text, Options options) {
    return EncodeUtf8(Shape(DecodeUtf8(text), options));
}

std::u32string ArabicShaper::Shape(std::u32string text, Options options) {
    // Marks go before the joining, which then sees letters alone.
    if (!options.vowelMarks)
        std::erase_if(text, IsVowelMark);
    for (char32_t& character : text) {
        // The digits are consecutive in both sets, so '5' moves to U+0665.
        if (options.hinduDigits && character >= U'0' && character <= U'9')
            character += HinduZero - U'0';
    }
    // Tested after the filter, since a text of nothing but marks is empty by now.
    return text.empty() ? text : JoinLetters(text);
}

std::u32string ArabicShaper::VisualOrder(std::u32string_view line) {
    if (line.empty())
        return {};
    ResolvedText text(line);
    // Mirroring matches levels to characters by index, so it must come before the reordering moves
    // the characters.
    fribidi_shape_mirroring(text.levels.data(), text.length, text.characters.data());
    // Letters run from right to left but numbers keep their own direction: letters A B C followed
    // by 12 come out as 12 C B A, with the spaces between.
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, text.types.data(), text.length, 0, FRIBIDI_PAR_RTL,
                             text.levels.data(), text.characters.data(), nullptr) == 0)
        throw std::bad_alloc();
    return {text.characters.begin(), text.characters.end()};
}

bool ArabicShaper::IsArabic(char32_t character) {
    // Covers the basic letters and both blocks of presentation forms, so text counts as Arabic
    // before and after shaping.
    return (character >= U'\u0600' && character <= U'\u06FF') ||
           (character >= U'\uFB50' && character <= U'\uFDFF') ||
           (character >= U'\uFE70' && character <= U'\uFEFC');
}

} // namespace quillrun
