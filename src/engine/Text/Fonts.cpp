#include "engine/Text/Fonts.h"

#include "engine/Storage/Resources.h"
#include "engine/Text/ArabicShaper.h"

namespace quillrun {
namespace {

constexpr const char* UnifontFile = "/usr/share/fonts/opentype/unifont/unifont.otf";
constexpr const char* JapaneseUnifontFile = "/usr/share/fonts/opentype/unifont/unifont_jp.otf";

/// How a script of the fallback font sits beside one of our cuts, in pixels of that cut.
struct Fit {
    float scale;
    float rise;
};

// Ideographs fill their cell, so they are centred on our capitals and just fit the line. Arabic uses about
// half of the cell and stands high in it, so it is set larger and lowered to our baseline. Thirds are whole
// screen pixels in the usual window, which has three to a unit.
constexpr Fit TextIdeographs{1 / 2.0f, 0};
constexpr Fit HeadingIdeographs{2 / 3.0f, 0};
constexpr Fit TextArabic{2 / 3.0f, -4 / 3.0f};
constexpr Fit HeadingArabic{1, -2};

/// A glyph that lives as long as its font, handed out without counting who holds it.
std::shared_ptr<const Glyph> Unowned(const Glyph& glyph) {
    return {std::shared_ptr<const Glyph>(), &glyph};
}

PixelFont LoadCut(std::string_view resource) {
    std::optional<PixelFont> cut = PixelFont::FromBytes(Resources::current().Read(resource));
    if (!cut)
        throw ResourceError(resource, "it is not a whole font");
    return std::move(*cut);
}

} // namespace

Fonts::Fonts()
    : _text(LoadCut("Fonts/text.glyphs")), _heading(LoadCut("Fonts/heading.glyphs")), _standard(UnifontFile),
      _japanese(JapaneseUnifontFile) {}

SizedGlyph Fonts::Find(char32_t character, int size, Typeface typeface, bool bold) {
    const PixelFont& cut = CutFor(size);
    const float pixel = Metrics(size).pixel;
    if (const auto own = cut.glyphs.find(character); own != cut.glyphs.end())
        return {.glyph = Unowned(own->second), .scale = pixel, .gap = PixelFont::LetterGap * pixel};

    const bool isText = &cut == &_text;
    const Fit fit = ArabicShaper::IsArabic(character) ? (isText ? TextArabic : HeadingArabic)
                                                      : (isText ? TextIdeographs : HeadingIdeographs);
    return {.glyph = FallbackFor(typeface).Find(character, bold),
            .scale = fit.scale * pixel,
            .rise = fit.rise * pixel};
}

LineMetrics Fonts::Metrics(int size) const {
    const PixelFont& cut = CutFor(size);
    const float pixel = static_cast<float>(size) / static_cast<float>(cut.line);
    return {pixel, static_cast<float>(cut.baseline) * pixel,
            static_cast<float>(cut.line + cut.leading) * pixel};
}

bool Fonts::HasGlyph(char32_t character, Typeface typeface) {
    return HasOwnGlyph(character) || FallbackFor(typeface).Find(character) != nullptr;
}

bool Fonts::HasOwnGlyph(char32_t character) const {
    return _text.glyphs.contains(character) && _heading.glyphs.contains(character);
}

} // namespace quillrun
