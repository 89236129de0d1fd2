#pragma once

#include <string>
#include <string_view>

namespace quillrun {

/// Prepares Arabic for a font that has one picture for each code point, in two steps. Shaping picks each
/// letter's joined form and keeps the reading order, so that the text can still be wrapped. Each finished
/// line is then turned into the order in which it is drawn.
class ArabicShaper {
public:
    struct Options {
        bool vowelMarks = false;
        /// Writes 0 to 9 as ٠ to ٩.
        bool hinduDigits = false;
    };

    /// The text in presentation forms. Shaping it again changes nothing.
    static std::string Shape(std::string_view text, Options options);
    static std::u32string Shape(std::u32string text, Options options);

    /// One line of a right-to-left text from its left end, with its brackets mirrored.
    static std::u32string VisualOrder(std::u32string_view line);

    static bool IsArabic(char32_t character);
};

} // namespace quillrun
