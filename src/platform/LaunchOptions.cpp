/*
 * Registers the shared options with a command line parser. The readers write straight into the
 * LaunchOptions object, so it must stay in place until parsing is done.
 */
#include "platform/LaunchOptions.h"

#include "platform/CommandLine.h"

#include <stdexcept>

namespace quillrun {
namespace {

// Makes a reader that stores a path or a string. An empty value is refused, since an empty field
// means that the option was not given.
template <class Text>
CommandLine::Reader NotEmpty(Text& field) {
    return [&field](const std::string& value) {
        if (value.empty())
            throw std::runtime_error("the value is empty");
        field = value;
    };
}

} // namespace

void LaunchOptions::AddTo(CommandLine& commandLine) {
    commandLine.AddOption("--data-dir", "DIR", "This device's saves and preferences", NotEmpty(dataFolder));
    commandLine.AddOption("--platform-dir", "DIR",
                          "The games service's data; devices that share it share a cloud",
                          NotEmpty(platformFolder));
    commandLine.AddOption("--player", "ID", "The player to sign in as", NotEmpty(playerId));
    commandLine.AddOption("--scene", "test", "Start in the gameplay test scene",
                          [this](const std::string& name) {
                              // Any other name ends in an exception and leaves `testScene` as it
                              // was.
                              if (name != "test")
                                  throw std::runtime_error("there is no scene '" + name + "', only 'test'");
                              testScene = true;
                          });
    commandLine.AddFlag("--cheat-menu", "Let three quick taps at the top of the screen open the cheat menu",
                        cheatMenu);
}

} // namespace quillrun
