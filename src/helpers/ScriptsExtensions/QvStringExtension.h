#pragma once

#include "engine/Math/Vec2.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillrun {

/// Lenient number parsers, and signed texts. The parsers skip whatever they do not understand and never fail:
/// "a1b2" is 12, a minus counts only before the first digit, and integers wrap around.
struct QvStringExtension {
    static std::int64_t ToLong(std::string_view value);
    static int ToInt(std::string_view value) { return static_cast<int>(ToLong(value)); }
    static std::uint8_t ToByte(std::string_view value) { return static_cast<std::uint8_t>(ToLong(value)); }
    /// The first point or comma begins the fraction.
    static float ToFloat(std::string_view value);
    /// Two numbers separated by a comma.
    static Vec2 ToVector2(std::string_view value);

    /// Nothing for the empty text.
    static std::optional<std::string> Md5Sum(std::string_view text);
    /// The digest, when the text's "timestamp" line carries the salted MD5 of its other lines, comments
    /// apart.
    static std::optional<std::string> VerifySignature(std::string_view text);
};

} // namespace quillrun
