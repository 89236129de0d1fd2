#pragma once

#include "engine/Core/ParseNumber.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillrun {

/// Why baking stopped, worded for the author of the source.
class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    /// Reads "FILE:LINE: error: PROBLEM", which editors can jump to.
    BakeError(const std::filesystem::path& file, int line, std::string_view problem);
};

/// The files with this extension (".sprites") anywhere under a folder, in order of path.
std::vector<std::filesystem::path> FindSources(const std::filesystem::path& folder,
                                               std::string_view extension);

/// Throws a BakeError when the file cannot be read.
std::string ReadSource(const std::filesystem::path& file);

/// Replaces the file in one step, making its folder if need be. Throws a BakeError when it cannot.
void WriteBaked(const std::filesystem::path& file, std::string_view bytes);

/// The pieces between separators, empty ones included.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

/// The runs of characters between blanks.
std::vector<std::string_view> SplitWords(std::string_view line);

} // namespace quillrun
