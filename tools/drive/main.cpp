/*
 * Reads the command line, builds a Driver from it and runs a script from a file or from standard
 * input. A file's first line may carry options, so with a file the arguments are parsed twice:
 * once to learn its name, and once more with its options put in front. Errors travel as exceptions
 * up to main, which prints them and returns a failing status.
 */
#include "app/UI/Shell/Game.h"
#include "platform/CommandLine.h"
#include "platform/LaunchOptions.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Options.h"
#include "tools/drive/Script.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>

namespace quillrun {
namespace {

constexpr std::string_view OptionsComment = "# options:";

/// What the command line asks for.
struct Request {
    LaunchOptions launch;
    DriveOptions drive{.device = {.utcOffset = std::nullopt}};
    std::string scriptFile;
};

/// Nothing when the help was asked for.
std::optional<Request> ParseRequest(const std::vector<std::string>& arguments) {
    // The callbacks below write into this local through references, so the parsing must happen
    // before the function returns. The caller gets a copy of the filled request.
    Request request;
    HeadlessOptions& device = request.drive.device;
    CommandLine line("quillrun-drive",
                     "Plays the whole game without a window, on a virtual clock, from a script.",
                     fmt::format("{}\n\nA script file may start with '{} ...'. The time zone comes from TZ.",
                                 DescribeCommands(), OptionsComment));
    request.launch.AddTo(line);
    line.AddOption("--time", "UNIX", "The wall clock at launch", [&](const std::string& value) {
        device.utcNow = static_cast<double>(ParseInteger(value));
    });
    line.AddOption("--seed", "N", "The random generator's seed",
                   [&](const std::string& value) { request.drive.seed = ParseInteger(value); });
    AddScreenOptions(line, device);
    line.AddOption("--link", "URL", "The link to launch with",
                   [&](const std::string& value) { device.launchLink = value; });
    line.AddFlag("--log", "Copy the game's log to standard error", request.drive.echoLog);
    line.AddOption("SCRIPT", "", "The script; without one, standard input",
                   [&](const std::string& value) { request.scriptFile = value == "-" ? "" : value; });
    return line.Parse(arguments) ? std::optional(request) : std::nullopt;
}

// Takes its own copy, because the device options are completed here. The start callback refers to
// that copy, which outlives the Driver declared below it.
void Drive(Request request, std::istream& script, std::string_view name) {
    request.drive.device.dataFolder = request.launch.dataFolder;
    request.drive.device.platformFolder = request.launch.platformFolder;
    request.drive.device.playerId = request.launch.playerId;
    request.drive.start = [&launch = request.launch] {
        StartGame({.testScene = launch.testScene, .cheatMenu = launch.cheatMenu});
    };
    Driver driver(request.drive);
    RunScript(driver, script, name);
}

/// The options of the script's first line go first, so that the command line overrides them.
std::vector<std::string> WithOptionsOf(std::istream& script, const std::vector<std::string>& arguments) {
    std::vector<std::string> all;
    std::string comment;
    if (script.peek() == '#') {
        // Up to the line break only, so that the lines keep their numbers.
        while (script.peek() != '\n' && script.peek() != EOF)
            comment += static_cast<char>(script.get());
    }
    if (Arguments words(comment); words.Skip(OptionsComment)) {
        while (!words.empty())
            all.push_back(words.Word());
    }
    all.insert(all.end(), arguments.begin(), arguments.end());
    return all;
}

void Main(const std::vector<std::string>& arguments) {
    // This pass serves to find the script or to answer a request for help, in which case nothing
    // runs.
    const std::optional<Request> request = ParseRequest(arguments);
    if (!request)
        return;
    if (request->scriptFile.empty())
        return Drive(*request, std::cin, "stdin");

    std::ifstream script(request->scriptFile);
    // On some systems a directory opens without an error and fails only when read, hence the
    // second test.
    if (!script || std::filesystem::is_directory(request->scriptFile))
        throw DriveError("cannot read the script " + request->scriptFile);
    if (const std::optional<Request> whole = ParseRequest(WithOptionsOf(script, arguments)))
        Drive(*whole, script, request->scriptFile);
}

} // namespace
} // namespace quillrun

int main(int argc, char** argv) {
    try {
        // Skips the program's name, so that only the real arguments are parsed.
        quillrun::Main({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillrun-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
