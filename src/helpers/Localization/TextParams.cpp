/*
 * Values become strings as they are appended, so formatting only copies. Format consumes the
 * pattern from the front, one placeholder, brace pair or character at a time.
 */
#include "helpers/Localization/TextParams.h"

#include "engine/Core/ParseNumber.h"

namespace quillrun {

std::string TextParams::Format(std::string_view pattern) const {
    if (_texts.empty())
        return std::string(pattern);
    std::string text;
    while (!pattern.empty()) {
        const size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        const auto index = close == std::string_view::npos
                               ? std::nullopt
                               : ParseNumber<size_t>(pattern.substr(1, close - 1));
        // With the single value 7, "{0}/{1}" gives "7/{1}": index 1 has no value, so its
        // characters are copied one by one.
        if (index && *index < _texts.size()) {
            text += _texts[*index];
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern.front();
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

void TextParams::Append(std::string_view text) {
    // Only a value that is exactly these two characters is turned into a line break, not one that
    // contains them.
    _texts.emplace_back(text == "\\n" ? "\n" : text);
}

void TextParams::Append(float number) {
    // Seven significant digits hide the rounding of a float: 0.1f reads "0.1".
    _texts.push_back(fmt::format("{:.7g}", number));
}

void TextParams::Append(double number) {
    _texts.push_back(fmt::format("{:.15g}", number));
}

} // namespace quillrun
