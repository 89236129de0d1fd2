/*
 * Finds the command that a script line names and runs it, and lists the same tables as help text.
 */
#include "tools/drive/Commands.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

std::vector<Command> AllCommands() {
    std::vector<Command> all;
    // The order matters, because the first name that matches wins: a longer name must come before
    // one that equals its first words.
    for (const auto table : {DeviceCommands(), InputCommands(), ScreenCommands(), GameCommands()})
        all.insert(all.end(), table.begin(), table.end());
    return all;
}

} // namespace

void RunCommand(Driver& driver, std::string_view line) {
    Arguments arguments(line);
    for (const Command& command : AllCommands()) {
        if (arguments.Skip(command.name)) {
            command.run(driver, arguments);
            // Only the command knows how many words it takes, so a surplus one is reported after
            // it has acted.
            arguments.ExpectEnd();
            return;
        }
    }
    throw DriveError("there is no such command (try --help)");
}

std::string DescribeCommands() {
    std::string text = "Commands, one a line; a line that starts with # is a comment:";
    for (const Command& command : AllCommands())
        text +=
            fmt::format("\n  {:28}{}", fmt::format("{} {}", command.name, command.parameters), command.help);
    return text;
}

} // namespace quillrun
