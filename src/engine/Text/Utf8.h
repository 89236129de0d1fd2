#pragma once

#include <string>
#include <string_view>

namespace quillrun {

/// Stands in for bytes that are not UTF-8, and for a character that no font has.
constexpr char32_t ReplacementCharacter = U'\uFFFD';

/// Which language's capitals apply. In Turkish, i keeps its dot.
enum class Casing { Common, Turkish };

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Every letter as a capital; ß becomes SS.
std::string ToUpperCase(std::string_view text, Casing casing = Casing::Common);
std::string ToLowerCase(std::string_view text);

/// The text without the ASCII white space at its ends.
std::string_view Trimmed(std::string_view text);
inline bool IsBlank(std::string_view text) {
    return Trimmed(text).empty();
}

} // namespace quillrun
