#pragma once

#include "engine/Text/TextLayout.h"

namespace quillrun {

/// A text laid out at the largest size that stays within limits. It remembers its last question, so asking
/// the same again costs one comparison.
class FittedText {
public:
    static constexpr float NoLimit = TextStyle::NoWrap;

    struct Request {
        /// The size to try first.
        TextStyle style;
        Vec2 limit{NoLimit, NoLimit};

        bool operator==(const Request&) const = default;
    };

    /// Call it when the text has changed.
    void Invalidate() { _valid = false; }
    const FittedText& Fit(std::string_view text, const Request& request, Fonts& fonts);

    const TextLayout& layout() const { return _layout; }
    /// At least 1, even when that does not fit.
    int size() const { return _size; }

private:
    bool _valid = false;
    Request _request;
    TextLayout _layout;
    int _size = 0;
};

} // namespace quillrun
