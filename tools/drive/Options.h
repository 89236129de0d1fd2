#pragma once

#include <cstdint>
#include <string_view>

namespace quillrun {

class CommandLine;
struct HeadlessOptions;

/// Throws DriveError.
std::int64_t ParseInteger(std::string_view text);
/// --size and --language.
void AddScreenOptions(CommandLine& line, HeadlessOptions& device);

} // namespace quillrun
