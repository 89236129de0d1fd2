#pragma once

#include <string_view>

namespace quillrun {

/// Whether a line may end before `text[index]`: after spaces, after a hyphen inside a word, and between
/// Chinese or Japanese characters, but never so that punctuation is parted from its word.
bool CanBreakBefore(std::u32string_view text, std::size_t index);

} // namespace quillrun
