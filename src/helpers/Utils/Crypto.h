#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillrun {

/// The primitives of our stored formats. Texts and results are plain bytes.
struct Crypto {
    /// AES-256 in ECB mode with PKCS7 padding. Both throw std::invalid_argument unless the key has 32 bytes.
    static std::string Encipher(std::string_view key, std::string_view plain);
    static std::optional<std::string> Decipher(std::string_view key, std::string_view cipher);

    static std::string ToBase64(std::string_view bytes);
    static std::optional<std::string> FromBase64(std::string_view text);

    /// 32 lower-case hexadecimal digits.
    static std::string Md5Hex(std::string_view bytes);
};

} // namespace quillrun
