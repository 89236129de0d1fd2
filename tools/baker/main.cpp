/*
 * Runs the baker's command line: Bake finds the command by its first argument and hands it the
 * rest. A command answers false when its arguments do not fit, which prints its usage, and reports
 * other failures by throwing, which main turns into a message and a failing exit status. The same
 * table serves the lookup and the help, so a new entry appears in both.
 */
#include "tools/baker/Command.h"
#include "tools/baker/Fonts/FontParser.h"
#include "tools/baker/Sound/SoundCommands.h"
#include "tools/baker/Sprites/SpriteCommands.h"
#include "tools/baker/Stages/StageConverter.h"
#include "tools/baker/Texts/TextJoiner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace quillrun {
namespace {

// The help lists the entries in this order, and the lookup takes the first whose name matches
// exactly.
constexpr Command Commands[] = {
    {"atlas", "FOLDER OUT", "Packs every .sprites file under a folder into an atlas.", RunAtlas},
    {"fonts", "FOLDER OUT_FOLDER", "Bakes every .font file under a folder.", RunFonts},
    {"texts", "FOLDER OUT", "Joins every .csv file under a folder into the text table.", RunTexts},
    {"sheet", "FILE OUT.png [--zoom N]", "Draws the contact sheet of a .sprites file.", RunSheet},
    {"icons", "FILE OUT_FOLDER",
     "Draws the layers of a .sprites file as a desktop icon, at every usual size, into OUT_FOLDER/NxN/apps/.",
     RunIcons},
    {"sounds", "ASSETS OUT", "Synthesises every clip of the .sound files under a folder.", RunSounds},
    {"waves", "ASSETS PREFIX OUT.png",
     "Draws the waveform and spectrogram of each clip whose name starts so.", RunWaves},
    {"stages", "FOLDER OUT_FOLDER", "Converts text grids and TMX maps to the stage resources.", RunStages},
};

void PrintHelp() {
    fmt::print("Turns Quillrun's text assets into the files that the game loads.\n\n");
    for (const Command& command : Commands)
        fmt::print("  quillrun-bake {} {}\n      {}\n", command.name, command.usage, command.summary);
}

int Bake(Arguments arguments) {
    // Counts the flag anywhere, so "atlas --help" prints the whole help and does not run the
    // command.
    if (std::ranges::count(arguments, "--help") > 0) {
        PrintHelp();
        return EXIT_SUCCESS;
    }
    // Without arguments this goes straight to the end of the table, because arguments[0] must not
    // be read then. It ends in the same message as an unknown name.
    const Command* command =
        arguments.empty() ? std::end(Commands) : std::ranges::find(Commands, arguments[0], &Command::name);
    if (command == std::end(Commands))
        fmt::print(stderr, "quillrun-bake: expected one of the commands that --help lists\n");
    else if (!command->run(arguments.subspan(1)))
        fmt::print(stderr, "usage: quillrun-bake {} {}\n", command->name, command->usage);
    else
        return EXIT_SUCCESS;
    return EXIT_FAILURE;
}

} // namespace
} // namespace quillrun

int main(int argc, char** argv) {
    try {
        // Leaves out the program's name. The temporary vector lives until Bake has returned, so
        // views of it stay valid throughout the command.
        return quillrun::Bake(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
