#pragma once

#include "tools/baker/Sound/Score.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

/// The words of a sound source: numbers, keys, patch options and notes. A bad word throws
/// std::invalid_argument, to which the reader of the file adds the place.
namespace quillrun::notation {

using Patterns = std::map<std::string, Phrase, std::less<>>;

/// The text before and after the first `separator`; all of it and nothing when there is none.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator);

float ReadNumber(std::string_view word, float least, float most);
Wave ReadWave(std::string_view word);
/// Applies one `name=value,value` word to a patch.
void ReadOption(std::string_view word, Patch& patch);
/// Adds notes, rests and patterns to the end of a phrase, checking that each bar line falls on a bar.
void ReadNotes(std::span<const std::string_view> words, const Patterns& patterns, Phrase& phrase);

} // namespace quillrun::notation
