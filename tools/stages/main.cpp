/*
 * Picks one of the stage commands by the first argument and hands it the rest, with its return
 * value becoming the exit status. Errors thrown on the way, from bad usage or a command itself,
 * end up in main as one line on stderr and a failure status.
 */
#include "tools/stages/Commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace quillrun {

namespace {

struct Command {
    std::string_view name;
    std::string_view summary;
    int (*run)(const std::vector<std::string>&);
};

// Feeds both the help listing and the lookup, so an entry here is enough to add a command.
constexpr std::array Commands = {
    Command{"check", "Proves every shipped stage", RunCheck},
    Command{"solve", "Searches for the solutions that check replays, and stores them", RunSolve},
    Command{"generate", "Composes the later story stages from rooms", RunGenerate},
    Command{"play", "Plays moves on a grid in the real run, and prints what comes of them", RunPlay},
    Command{"render", "Draws a picture of each shipped stage", RunRender},
};

int Main(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        throw std::invalid_argument("no command; try --help");
    if (arguments[0] == "--help" || arguments[0] == "-h") {
        fmt::print("Usage: quillrun-stages COMMAND [--help | ARGUMENTS]\n\n");
        // Names are padded to ten columns; one that long would run into its summary.
        for (const Command& command : Commands)
            fmt::print("  {:10}{}\n", command.name, command.summary);
        return EXIT_SUCCESS;
    }
    const auto command = std::ranges::find(Commands, arguments[0], &Command::name);
    if (command == Commands.end())
        throw std::invalid_argument(fmt::format("\"{}\" is no command; try --help", arguments[0]));
    // Drops the command's own name: "check --help" reaches RunCheck as just "--help".
    return command->run({arguments.begin() + 1, arguments.end()});
}

} // namespace

} // namespace quillrun

int main(int argc, char** argv) {
    try {
        return quillrun::Main({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillrun-stages: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
