/*
 * Reads the command line, makes sure that one process at a time owns a data folder, then builds
 * the platform and the engine and stays in the frame loop until it ends. A process that finds the
 * folder taken prints a line and leaves. Failures travel as exceptions up to main, which prints
 * them and turns them into the exit code.
 */
#include "app/UI/Shell/Game.h"
#include "engine/Core/Random.h"
#include "engine/Engine.h"
#include "platform/CommandLine.h"
#include "platform/Desktop/DesktopLoop.h"
#include "platform/Desktop/DesktopPlatform.h"
#include "platform/Desktop/Environment.h"
#include "platform/Desktop/InstanceLock.h"
#include "platform/Folders.h"
#include "platform/LaunchOptions.h"

#include <fmt/format.h>

#include <random>

namespace quillrun {
namespace {

// An empty `given` selects the usual name under the user folder; a path that was given is used as
// it is, without the name appended.
std::filesystem::path FolderOrUsual(const std::filesystem::path& given, const char* usualName) {
    return EnsureFolder(given.empty() ? UserFolder() / usualName : given);
}

void Play(const LaunchOptions& options, const std::string& link) {
    if (!std::filesystem::is_directory(InstalledResourceFolder()))
        throw std::runtime_error(
            fmt::format("the resources in {} are missing", InstalledResourceFolder().string()));

    const std::filesystem::path dataFolder = FolderOrUsual(options.dataFolder, "data");
    // Taken before the platform is built, because the platform keeps files in this folder. Being
    // declared first, it is also destroyed last, after the engine and the platform.
    InstanceLock lock(dataFolder, link);
    if (!lock.owned()) {
        fmt::print("Quillrun is already running on {}\n", dataFolder.string());
        // Not a failure: main still returns EXIT_SUCCESS.
        return;
    }

    DesktopPlatform platform({.dataFolder = dataFolder,
                              .platformFolder = FolderOrUsual(options.platformFolder, "platform"),
                              .playerId = options.playerId,
                              .launchLink = link},
                             lock);
    Engine engine(platform);
    Random::Seed(std::random_device{}());
    StartGame({.testScene = options.testScene, .cheatMenu = options.cheatMenu});
    RunDesktopLoop(platform, engine);
}

void Main(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    std::string link;
    // The readers write straight into `options` and `link` while Parse runs, so both are declared
    // before it.
    CommandLine commandLine(
        "quillrun", "Quillrun: dash through the maze behind a mask.",
        "Drag the mouse, or use the arrows or WASD, to dash. Space raises the shield, P pauses,\n"
        "Enter presses the marked button and Escape goes back. Gamepads work too.");
    options.AddTo(commandLine);
    commandLine.AddOption("LINK", "", "A link to open; a game that is already running gets it instead",
                          [&](const std::string& value) { link = value; });
    if (commandLine.Parse(arguments))
        Play(options, link);
}

} // namespace
} // namespace quillrun

int main(int argc, char** argv) {
    try {
        quillrun::Main({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillrun: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
