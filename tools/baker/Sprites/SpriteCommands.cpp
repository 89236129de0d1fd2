/*
 * Turns sprite sources into an atlas, a contact sheet or a set of icons. Each command checks its
 * arguments, reads and parses the text, then hands the sprites to the code that encodes or draws
 * them. Wrong arguments return false, while faults in a source or an output are thrown.
 */
#include "tools/baker/Sprites/SpriteCommands.h"

#include "tools/baker/Sources.h"
#include "tools/baker/Sprites/ContactSheet.h"
#include "tools/baker/Sprites/Icon.h"
#include "tools/baker/Sprites/SpriteParser.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

constexpr int DefaultZoom = 4;
constexpr int MaxZoom = 32;

} // namespace

bool RunAtlas(Arguments arguments) {
    if (arguments.size() != 2)
        return false;
    const std::filesystem::path folder = arguments[0];
    std::vector<SpriteArt> atlas;
    for (const std::filesystem::path& file : FindSources(folder, ".sprites")) {
        // Under the folder "art", a sprite "ok" in "art/ui/buttons.sprites" becomes
        // "ui/buttons/ok". The parser refuses slashes and repeated names within a file, so names
        // from different files cannot collide.
        const std::string prefix = file.lexically_relative(folder).replace_extension().generic_string() + '/';
        for (SpriteArt& art : ParseSprites(ReadSource(file), file)) {
            art.name.insert(0, prefix);
            atlas.push_back(std::move(art));
        }
    }
    // Written only after every source has been parsed, so a fault leaves the old atlas as it was.
    WriteBaked(arguments[1], EncodeAtlas(atlas));
    return true;
}

bool RunSheet(Arguments arguments) {
    const bool hasZoom = arguments.size() == 4 && arguments[2] == "--zoom";
    // A zoom that is not a number becomes 0, which the range check below turns away like any other
    // bad zoom.
    const int zoom = hasZoom ? ParseNumber<int>(arguments[3]).value_or(0) : DefaultZoom;
    if ((arguments.size() != 2 && !hasZoom) || zoom < 1 || zoom > MaxZoom)
        return false;
    if (!DrawContactSheet(ParseSprites(ReadSource(arguments[0]), arguments[0]), zoom).WritePng(arguments[1]))
        throw BakeError(fmt::format("{}: error: cannot be written", arguments[1]));
    return true;
}

bool RunIcons(Arguments arguments) {
    if (arguments.size() != 2)
        return false;
    const std::filesystem::path source = arguments[0];
    const std::vector<SpriteArt> layers = ParseSprites(ReadSource(source), source);
    if (layers.empty())
        throw BakeError(fmt::format("{}: error: holds no layer", source.string()));
    // Only the first layer is checked for being square; DrawIcon makes the others match it.
    const int side = layers.front().size.x;
    if (layers.front().size.y != side)
        throw BakeError(fmt::format("{}: error: an icon has to be square", source.string()));
    const std::string name = source.stem().string() + ".png";
    for (const int size : IconSizes) {
        // With art 16 wide the zooms are 1, 2, 3, 4, 8 and 16. Art 32 wide fails at the first
        // size, since 16 is no multiple of 32.
        if (size % side != 0)
            throw BakeError(
                fmt::format("{}: error: {} pixels is no whole multiple of {}", source.string(), size, side));
        // The folders follow the layout of desktop icon themes, such as "48x48/apps/NAME.png".
        const std::filesystem::path out =
            std::filesystem::path(arguments[1]) / fmt::format("{0}x{0}", size) / "apps" / name;
        std::filesystem::create_directories(out.parent_path());
        if (!DrawIcon(layers, size / side).WritePng(out, true))
            throw BakeError(fmt::format("{}: error: cannot be written", out.string()));
    }
    return true;
}

} // namespace quillrun
