/*
 * Converts between UTF-8 and UTF-32 with utf8proc and builds the case changes on that: text is
 * decoded, mapped character by character and encoded again. Bytes that are not UTF-8 become
 * replacement characters on the way in, so a case change replaces them too. Trimming works on the
 * bytes and returns a view into the caller's text.
 */
#include "engine/Text/Utf8.h"

#include <utf8proc.h>

namespace quillrun {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    // A character takes at least one byte, so this is room enough for all of them.
    decoded.reserve(text.size());
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             std::ssize(text), &character);
        decoded += length > 0 ? static_cast<char32_t>(character) : ReplacementCharacter;
        // A failed read gives no positive length; skipping a single byte keeps the loop moving and
        // tries again at the next one.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (const char32_t character : text) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
        encoded.append(reinterpret_cast<const char*>(bytes.data()), length);
    }
    return encoded;
}

std::string ToUpperCase(std::string_view text, Casing casing) {
    std::u32string upper;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character == U'ß')
            upper += U"SS";
        else if (character == U'i' && casing == Casing::Turkish)
            upper += U'İ';
        else
            upper += static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
    }
    return EncodeUtf8(upper);
}

std::string ToLowerCase(std::string_view text) {
    std::u32string lower = DecodeUtf8(text);
    for (char32_t& character : lower)
        character = static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(character)));
    return EncodeUtf8(lower);
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos)
        return {};
    // For "  a b " the first is 2 and the last 4, so 3 bytes remain.
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

} // namespace quillrun
