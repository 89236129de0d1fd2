/*
 * Judges a break by the characters on both sides of it. Prohibitions come first, so a permission
 * counts only where neither neighbour forbids the break.
 */
#include "engine/Text/LineBreaks.h"

namespace quillrun {
namespace {

// The space is among them, so a run of spaces stays whole on the line it ends: in "a  b" the only
// break is before the b.
constexpr std::u32string_view NeverFirst = U" .,:;!?%)]}»…、。，．：；！？％）」』】》〉”’・ー〜～々"
                                           U"ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view NeverLast = U"([{（「『【《〈“‘";

bool IsAmong(char32_t character, std::u32string_view characters) {
    return characters.find(character) != std::u32string_view::npos;
}

/// Ideographs, kana and their punctuation. Korean has spaces, and breaks at those.
bool IsWrittenWithoutSpaces(char32_t character) {
    return (character >= U'\u3000' && character <= U'\u30FF') ||
           (character >= U'\u3400' && character <= U'\u9FFF') ||
           (character >= U'\uFF00' && character <= U'\uFFEF');
}

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

} // namespace

bool CanBreakBefore(std::u32string_view text, std::size_t index) {
    if (index == 0)
        return false;
    const char32_t before = text[index - 1];
    const char32_t after = text[index];
    if (IsAmong(after, NeverFirst) || IsAmong(before, NeverLast))
        return false;
    // A hyphen that opens the text, follows a space or precedes a digit allows no break:
    // "well-known" may part before the k, while "-5" and "3-4" stay whole.
    if (before == U'-')
        return index >= 2 && text[index - 2] != U' ' && !IsDigit(after);
    // A number stays with the counting word that follows it.
    return before == U' ' || IsWrittenWithoutSpaces(before) ||
           (IsWrittenWithoutSpaces(after) && !IsDigit(before));
}

} // namespace quillrun
