#include "engine/Text/FittedText.h"

namespace quillrun {

const FittedText& FittedText::Fit(std::string_view text, const Request& request, Fonts& fonts) {
    if (std::exchange(_valid, true) && request == _request)
        return *this;
    _request = request;
    for (TextStyle style = request.style;; --style.size) {
        _layout = TextLayout::Of(text, style, fonts);
        _size = style.size;
        if (_size <= 1 || _layout.FitsIn(request.limit))
            return *this;
    }
}

} // namespace quillrun
