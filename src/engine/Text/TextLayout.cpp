/*
 * Sets a text in stages. Arabic is shaped first, since widths are measured on the shaped
 * characters; then each paragraph is broken into lines, and a line's glyphs are placed as it is
 * added; the lines are stacked last, when the ink of all of them is known. Text stays in reading
 * order until a line is cut off, and only then is it turned into drawing order. The stages share
 * one layout, which is moved out at the end, so a Typesetter serves a single text.
 */
#include "engine/Text/TextLayout.h"

#include "engine/Text/ArabicShaper.h"
#include "engine/Text/Fonts.h"
#include "engine/Text/LineBreaks.h"
#include "engine/Text/Utf8.h"

namespace quillrun {
namespace {

/// The zero-width characters that steer joining and direction.
bool IsInvisible(char32_t character) {
    return character >= U'\u200B' && character <= U'\u200F';
}

std::u32string_view WithoutEndingSpaces(std::u32string_view text) {
    while (text.ends_with(U' '))
        text.remove_suffix(1);
    return text;
}

/// Lays out one text.
class Typesetter {
public:
    Typesetter(const TextStyle& style, Fonts& fonts) : _style(style), _fonts(fonts) {}

    TextLayout Set(std::u32string text) {
        _rightToLeft = std::ranges::any_of(text, ArabicShaper::IsArabic);
        if (_rightToLeft)
            text = ArabicShaper::Shape(std::move(text), {});
        // The `<=` gives an empty text its one line, and a text that ends in a newline an empty
        // last line: "a\n" makes two.
        for (size_t start = 0; start <= text.size();) {
            const size_t end = std::min(text.find(U'\n', start), text.size());
            AddParagraph(std::u32string_view(text).substr(start, end - start));
            start = end + 1;
        }
        StackLines();
        return std::move(_layout);
    }

private:
    SizedGlyph GlyphOf(char32_t character) {
        if (IsInvisible(character))
            return {};
        const SizedGlyph found = _fonts.Find(character, _style.size, _style.typeface, _style.bold);
        if (found.glyph)
            return found;
        // Measuring and placing ask for the same character many times, so it is noted only once.
        if (_layout.missing.find(character) == std::u32string::npos)
            _layout.missing += character;
        return _fonts.Find(ReplacementCharacter, _style.size, _style.typeface, _style.bold);
    }

    float WidthOf(std::u32string_view line) {
        if (line.empty())
            return 0;
        // The gap after the rightmost letter does not count. Right-to-left text is still in
        // reading order here, so its first character is the one that will stand rightmost.
        float width = -GlyphOf(_rightToLeft ? line.front() : line.back()).gap;
        for (const char32_t character : line)
            width += GlyphOf(character).advance();
        return width;
    }

    /// How much of the text goes on its first line.
    size_t FirstLineLength(std::u32string_view text) {
        size_t fitting = 0;
        for (size_t end = 1; end <= text.size(); ++end) {
            if (end < text.size() && !CanBreakBefore(text, end))
                continue;
            // The first stretch is taken whatever its width, so the result is above zero for any
            // text that is not empty, and the loop in AddParagraph moves on.
            if (fitting > 0 && !Fits(WithoutEndingSpaces(text.substr(0, end))))
                break;
            fitting = end;
        }
        return fitting;
    }

    bool Fits(std::u32string_view line) {
        return _style.wrapWidth == TextStyle::NoWrap || WidthOf(line) <= _style.wrapWidth + TextLayout::Slack;
    }

    void AddParagraph(std::u32string_view text) {
        while (!Fits(text)) {
            const size_t length = FirstLineLength(text);
            // The whole rest goes on one line when it is a single word that is too wide, or when
            // only its ending spaces were too much.
            if (length == text.size())
                break;
            AddLine(WithoutEndingSpaces(text.substr(0, length)));
            text.remove_prefix(length);
        }
        AddLine(_style.wrapWidth == TextStyle::NoWrap ? text : WithoutEndingSpaces(text));
    }

    void AddLine(std::u32string_view text) {
        TextLayout::Line& line = _layout.lines.emplace_back();
        line.text = _rightToLeft ? ArabicShaper::VisualOrder(text) : std::u32string(text);
        line.glyphs.reserve(text.size());
        float pen = 0;
        for (const char32_t character : line.text) {
            const SizedGlyph sized = GlyphOf(character);
            if (sized.glyph && !sized.glyph->ink.empty()) {
                line.glyphs.push_back({sized.glyph, sized.scale, {pen, sized.rise}});
                const float top = sized.rise + static_cast<float>(sized.glyph->top) * sized.scale;
                _inkTop = std::max(_inkTop, top);
                _inkBottom =
                    std::min(_inkBottom, top - static_cast<float>(sized.glyph->height) * sized.scale);
            }
            pen += sized.advance();
            line.width = pen - sized.gap;
        }
        _layout.size.x = std::max(_layout.size.x, line.width);
    }

    /// Lines with accents or ideographs would nearly touch, so such a text gets one more pixel between them.
    void StackLines() {
        const LineMetrics metrics = _fonts.Metrics(_style.size);
        // With a pixel of 1 and a pitch of 10, ink from -1 to 8 gives 9 + 2 = 11, so the pitch
        // becomes 11. The extremes are those of the whole text: one tall glyph spaces out all the
        // lines.
        const bool crowded = _inkTop - _inkBottom + 2 * metrics.pixel > metrics.pitch + TextLayout::Slack;
        const float pitch = metrics.pitch + (crowded ? metrics.pixel : 0);
        float bottom = static_cast<float>(_style.size);
        for (TextLayout::Line& line : _layout.lines) {
            line.depth = bottom - metrics.baseline;
            // The last line to pass here sets the height, so no room between lines is counted
            // below it.
            _layout.size.y = bottom;
            bottom += pitch;
        }
    }

    const TextStyle& _style;
    Fonts& _fonts;
    TextLayout _layout;
    bool _rightToLeft = false;
    float _inkTop = 0;
    float _inkBottom = 0;
};

} // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Fonts& fonts) {
    return Typesetter(style, fonts).Set(DecodeUtf8(text));
}

} // namespace quillrun
