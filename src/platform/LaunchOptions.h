#pragma once

#include <filesystem>
#include <string>

namespace quillrun {

class CommandLine;

/// The options of every program that runs the game. What was not given stays empty.
struct LaunchOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path platformFolder;
    std::string playerId;
    bool testScene = false;
    bool cheatMenu = false;

    /// Has the command line fill this object when it is parsed.
    void AddTo(CommandLine& commandLine);
};

} // namespace quillrun
