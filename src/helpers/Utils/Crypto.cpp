/*
 * Wraps Mbed TLS for AES, Base64 and MD5 on plain byte strings. Encipher pads its text and
 * Decipher checks and strips that padding, while TransformBlocks does the AES work for both.
 * Malformed input to Decipher or FromBase64 gives nothing, whereas a key of the wrong length
 * throws.
 */
#include "helpers/Utils/Crypto.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <mbedtls/aes.h>
#include <mbedtls/base64.h>
#include <mbedtls/md.h>

#include <array>
#include <stdexcept>

namespace quillrun {
namespace {

constexpr std::size_t BlockBytes = 16;
constexpr std::size_t KeyBytes = 32;
constexpr std::size_t Md5Bytes = 16;

const unsigned char* Input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// The blocks must come to a multiple of 16 bytes, as both callers ensure, or the last step would
// run past the end of both strings.
std::string TransformBlocks(int direction, std::string_view key, std::string_view blocks) {
    // Checked before the context exists, so the throw leaves nothing to free.
    if (key.size() != KeyBytes)
        throw std::invalid_argument(fmt::format("An AES key needs {} bytes", KeyBytes));
    std::string result(blocks.size(), '\0');
    mbedtls_aes_context aes;
    mbedtls_aes_init(&aes);
    const auto setKey = direction == MBEDTLS_AES_ENCRYPT ? mbedtls_aes_setkey_enc : mbedtls_aes_setkey_dec;
    // The length is given in bits: 32 * 8 = 256.
    setKey(&aes, Input(key), KeyBytes * 8);
    for (std::size_t at = 0; at < blocks.size(); at += BlockBytes)
        mbedtls_aes_crypt_ecb(&aes, direction, Input(blocks) + at, Output(result) + at);
    mbedtls_aes_free(&aes);
    return result;
}

} // namespace

std::string Crypto::Encipher(std::string_view key, std::string_view plain) {
    // From 1 to 16 bytes, each holding the count: 5 bytes of text get 11, and 16 get a whole block
    // more, so that the last byte can always be read as padding.
    const std::size_t padding = BlockBytes - plain.size() % BlockBytes;
    return TransformBlocks(MBEDTLS_AES_ENCRYPT, key,
                           std::string(plain).append(padding, static_cast<char>(padding)));
}

std::optional<std::string> Crypto::Decipher(std::string_view key, std::string_view cipher) {
    // Encipher never gives an empty result, and the last byte read below needs at least one block.
    if (cipher.empty() || cipher.size() % BlockBytes != 0)
        return std::nullopt;
    const std::string plain = TransformBlocks(MBEDTLS_AES_DECRYPT, key, cipher);
    const std::size_t padding = static_cast<unsigned char>(plain.back());
    // The range is tested first, so the comparison never reaches beyond one block.
    if (padding == 0 || padding > BlockBytes || !plain.ends_with(std::string(padding, plain.back())))
        return std::nullopt;
    return plain.substr(0, plain.size() - padding);
}

std::string Crypto::ToBase64(std::string_view bytes) {
    // Four characters for each three bytes begun, and one for the zero that the library appends:
    // 16 bytes need 24 + 1.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    std::size_t length = 0;
    mbedtls_base64_encode(Output(text), text.size(), &length, Input(bytes), bytes.size());
    return text.substr(0, length);
}

std::optional<std::string> Crypto::FromBase64(std::string_view text) {
    // Decoding never lengthens a text, so its own size is room enough.
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    if (mbedtls_base64_decode(Output(bytes), bytes.size(), &length, Input(text), text.size()) != 0)
        return std::nullopt;
    return bytes.substr(0, length);
}

std::string Crypto::Md5Hex(std::string_view bytes) {
    std::array<unsigned char, Md5Bytes> digest{};
    mbedtls_md(mbedtls_md_info_from_type(MBEDTLS_MD_MD5), Input(bytes), bytes.size(), digest.data());
    // Two digits for each byte keep the leading zeros: 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace quillrun
