#pragma once

#include <iosfwd>
#include <string_view>

namespace quillrun {

class Driver;

/// Runs a script as it is read, then quits the game. The first failure throws a DriveError that starts with
/// the script's name and the number and text of the line.
void RunScript(Driver& driver, std::istream& script, std::string_view name);

} // namespace quillrun
