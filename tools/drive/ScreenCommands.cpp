#include "engine/Render/Renderer.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Screen.h"

namespace quillrun {
namespace {

void UntilText(Driver& driver, Arguments& arguments) {
    const std::string text = arguments.Rest();
    driver.RunUntil("the text", [&] { return ShowsText(text); });
}

void Shot(Driver& driver, Arguments& arguments) {
    const std::string file = arguments.Rest();
    driver.Launch();
    if (!Renderer::current().Capture().WritePng(file))
        throw DriveError("cannot write " + file);
}

constexpr Command Table[] = {
    {"until text", "TEXT", "Runs until a label on the screen holds this text, in any case", UntilText},
    {"shot", "FILE.png", "Saves a picture of the screen", Shot},
};

} // namespace

std::span<const Command> ScreenCommands() {
    return Table;
}

} // namespace quillrun
