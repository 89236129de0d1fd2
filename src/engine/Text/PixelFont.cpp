/*
 * Turns a font into a flat run of bytes and back. Both directions go through the same fields in
 * the same order, so a change to one needs its match in the other. Reading checks the length left
 * before it takes a glyph's fields or ink, and gives up the whole font when a glyph is cut short.
 */
#include "engine/Text/PixelFont.h"

namespace quillrun {
namespace {

// After the signature every number is one signed byte, but for a code point, which is two bytes, high one
// first.
constexpr std::string_view Signature = "QFNT";
constexpr size_t FontFields = 3;
constexpr size_t GlyphFields = 7;

void Put(std::string& bytes, std::initializer_list<int> values) {
    for (const int value : values)
        bytes += static_cast<char>(value);
}

int Take(std::string_view& bytes) {
    const auto value = static_cast<std::int8_t>(bytes.front());
    bytes.remove_prefix(1);
    return value;
}

// The high byte is taken in a statement of its own, since the operands of `|` have no fixed order.
// The masks undo the sign: a byte of 0xE9 comes out of Take as -23.
char32_t TakeCodePoint(std::string_view& bytes) {
    const int high = Take(bytes) & 0xFF;
    return static_cast<char32_t>(high << 8 | (Take(bytes) & 0xFF));
}

} // namespace

std::string PixelFont::ToBytes() const {
    std::string bytes(Signature);
    Put(bytes, {line, baseline, leading});
    for (const auto& [character, glyph] : glyphs) {
        const int code = static_cast<int>(character);
        Put(bytes, {code >> 8, code, glyph.width, glyph.height, glyph.left, glyph.top, glyph.advance});
        bytes.append(glyph.ink.begin(), glyph.ink.end());
    }
    return bytes;
}

std::optional<PixelFont> PixelFont::FromBytes(std::string_view bytes) {
    if (!bytes.starts_with(Signature) || bytes.size() < Signature.size() + FontFields)
        return std::nullopt;
    bytes.remove_prefix(Signature.size());
    // Items in braces are evaluated from left to right, and these reads rely on it.
    PixelFont font{Take(bytes), Take(bytes), Take(bytes)};
    while (bytes.size() >= GlyphFields) {
        Glyph& glyph = font.glyphs[TakeCodePoint(bytes)];
        glyph = {Take(bytes), Take(bytes), Take(bytes), Take(bytes), Take(bytes)};
        const int area = glyph.width * glyph.height;
        if (glyph.width < 0 || glyph.height < 0 || std::ssize(bytes) < area)
            return std::nullopt;
        glyph.ink.assign(bytes.begin(), bytes.begin() + area);
        bytes.remove_prefix(area);
    }
    // Up to six bytes can be left here, too few for another glyph. `line` has to be positive
    // because Fonts::Metrics divides by it.
    if (!bytes.empty() || font.line <= 0)
        return std::nullopt;
    return font;
}

} // namespace quillrun
