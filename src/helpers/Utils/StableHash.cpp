/*
 * Hashes UTF-16 units alternately into two lanes and joins these at the end, all in wrapping
 * unsigned 32-bit arithmetic.
 */
#include "helpers/Utils/StableHash.h"

#include "engine/Text/Utf8.h"

namespace quillrun {

int StableHash(std::string_view text) {
    constexpr char32_t FirstPaired = 0x10000;
    std::uint32_t lanes[] = {5381, 5381};
    std::size_t units = 0;
    const auto mix = [&](std::uint32_t unit) {
        std::uint32_t& lane = lanes[units++ % 2];
        lane = (lane * 33) ^ unit;
    };
    for (const char32_t character : DecodeUtf8(text.substr(0, text.find('\0')))) {
        if (character < FirstPaired) {
            mix(character);
        } else {
            // A character beyond 16 bits counts as two units, its surrogate pair: 0x1F600 gives
            // 0xD83D and 0xDE00.
            mix(0xD800 + ((character - FirstPaired) >> 10));
            mix(0xDC00 + (character & 0x3FF));
        }
    }
    return static_cast<int>(lanes[0] + lanes[1] * 0x5D588B65u);
}

} // namespace quillrun
