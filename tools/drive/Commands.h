#pragma once

#include "tools/drive/Arguments.h"
#include "tools/drive/Driver.h"

#include <span>

namespace quillrun {

/// One kind of script line. To add one, give it a row in the table of the file where it belongs.
struct Command {
    /// One word or several.
    std::string_view name;
    std::string_view parameters;
    std::string_view help;
    void (*run)(Driver& driver, Arguments& arguments);
};

std::span<const Command> DeviceCommands();
std::span<const Command> GameCommands();
std::span<const Command> InputCommands();
std::span<const Command> ScreenCommands();

/// Runs the command that a line names. Throws DriveError when there is none, or when it fails.
void RunCommand(Driver& driver, std::string_view line);
/// A line for each command.
std::string DescribeCommands();

} // namespace quillrun
