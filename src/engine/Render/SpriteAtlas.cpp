/*
 * Decodes the atlas file once and builds an index from each picture's name to ready-made sprites,
 * one per frame. Lookups then only split the name at its mark and pick from that index. The index
 * and the sprites point into `_art`, which therefore must stay unchanged after construction.
 */
#include "engine/Render/SpriteAtlas.h"

#include "engine/Core/Console.h"
#include "engine/Core/ParseNumber.h"
#include "engine/Storage/InstalledResourceFolder.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace quillrun {

SpriteAtlas::SpriteAtlas(std::vector<SpriteArt> art) : _art(std::move(art)) {
    // By reference, because the keys view the names and the sprites keep the addresses of these
    // very elements.
    for (const SpriteArt& picture : _art)
        for (int frame = 0; frame < std::ssize(picture.frames); ++frame)
            _frames[picture.name].emplace_back(picture, frame);
}

SpriteAtlas SpriteAtlas::Load(const std::filesystem::path& file) {
    std::ostringstream bytes;
    // A file that cannot be opened adds nothing, and the empty text then fails to decode.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    std::optional<std::vector<SpriteArt>> art = DecodeAtlas(bytes.view());
    if (!art)
        Console::Error(fmt::format("The sprite atlas {} is missing or broken", file.string()));
    return SpriteAtlas(std::move(art).value_or(std::vector<SpriteArt>{}));
}

const SpriteAtlas& SpriteAtlas::Shipped() {
    static const SpriteAtlas atlas = Load(InstalledResourceFolder() / "sprites.atlas");
    return atlas;
}

Sprite SpriteAtlas::Find(std::string_view name) const {
    // Without a mark this is npos, and substr takes the whole name.
    const std::size_t mark = name.find('#');
    const std::vector<Sprite>* frames = FindFrames(name.substr(0, mark));
    const std::optional<std::size_t> index =
        mark == name.npos ? 0 : ParseNumber<std::size_t>(name.substr(mark + 1));
    // A mark followed by no number, or by one past the last frame, finds nothing.
    return frames && index && *index < frames->size() ? (*frames)[*index] : Sprite{};
}

const std::vector<Sprite>* SpriteAtlas::FindFrames(std::string_view name) const {
    const auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : &found->second;
}

} // namespace quillrun
