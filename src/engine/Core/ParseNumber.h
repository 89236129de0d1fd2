#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace quillrun {

/// The number that the whole text spells, in any locale; nothing for other text or a number out of range.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

} // namespace quillrun
