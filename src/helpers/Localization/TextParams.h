#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace quillrun {

/// The values for a text's placeholders, each held as a text: `TextParams{3, "keys", 1.5f}`. A list among
/// them counts as its elements, and a backslash with an n is a line break.
class TextParams {
public:
    TextParams() = default;
    template <class... Values>
    TextParams(const Values&... values) {
        Assign(values...);
    }

    /// Keeps its memory, so that refilling it every frame allocates nothing.
    template <class... Values>
    void Assign(const Values&... values) {
        _texts.clear();
        (Append(values), ...);
    }

    const std::vector<std::string>& texts() const { return _texts; }

    /// The pattern with `{0}` as the first value and so on; `{{` and `}}` are single braces. A placeholder
    /// without a value stays as it is, and so does the whole pattern when there are no values.
    std::string Format(std::string_view pattern) const;

    bool operator==(const TextParams&) const = default;

private:
    void Append(std::string_view text);
    void Append(float number);
    void Append(double number);
    void Append(char character) { Append(std::string_view(&character, 1)); }
    void Append(std::integral auto number) { _texts.push_back(std::to_string(number)); }
    void Append(const std::same_as<TextParams> auto& others) { Append(others._texts); }
    template <class Value>
    void Append(const std::vector<Value>& values) {
        for (const Value& value : values)
            Append(value);
    }

    std::vector<std::string> _texts;
};

} // namespace quillrun
