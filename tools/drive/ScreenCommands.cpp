#include "engine/Render/Renderer.h"
#include "tools/drive/Commands.h"

namespace quillrun {
namespace {

void Shot(Driver& driver, Arguments& arguments) {
    const std::string file = arguments.Rest();
    driver.Launch();
    if (!Renderer::current().Capture().WritePng(file))
        throw DriveError("cannot write " + file);
}

constexpr Command Table[] = {
    {"shot", "FILE.png", "Saves a picture of the screen", Shot},
};

} // namespace

std::span<const Command> ScreenCommands() {
    return Table;
}

} // namespace quillrun
