#include "engine/Text/FittedText.h"

namespace quillrun {
namespace {

constexpr int BalancingSteps = 8;

bool EndsOnOneWord(const TextLayout& layout) {
    return layout.lines.size() >= 2 && layout.lines.back().text.find(U' ') == std::u32string::npos;
}

/// A last line of one word looks left behind. The narrowest wrap that keeps the count of lines takes words
/// down to it, and the block stays as high as it was.
TextLayout Balanced(std::string_view text, TextStyle style, TextLayout layout, Fonts& fonts) {
    if (style.wrapWidth == TextStyle::NoWrap || !EndsOnOneWord(layout))
        return layout;
    const std::size_t lineCount = layout.lines.size();
    float fits = layout.size.x;
    float tooNarrow = fits / static_cast<float>(lineCount);
    for (int step = 0; step < BalancingSteps; ++step) {
        style.wrapWidth = (fits + tooNarrow) / 2;
        TextLayout narrower = TextLayout::Of(text, style, fonts);
        if (narrower.lines.size() == lineCount && narrower.size.y <= layout.size.y + TextLayout::Slack) {
            fits = style.wrapWidth;
            layout = std::move(narrower);
        } else {
            tooNarrow = style.wrapWidth;
        }
    }
    return layout;
}

} // namespace

const FittedText& FittedText::Fit(std::string_view text, const Request& request, Fonts& fonts) {
    if (std::exchange(_valid, true) && request == _request)
        return *this;
    _request = request;
    for (TextStyle style = request.style;; --style.size) {
        _layout = TextLayout::Of(text, style, fonts);
        _size = style.size;
        if (_size <= 1 || _layout.FitsIn(request.limit)) {
            _layout = Balanced(text, style, std::move(_layout), fonts);
            return *this;
        }
    }
}

} // namespace quillrun
