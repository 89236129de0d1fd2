#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace quillrun {

/// The number that the whole text spells, in any locale; nothing for other text or a number out of range.
/// An integer may be given a base.
template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

} // namespace quillrun
