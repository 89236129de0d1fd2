#pragma once

#include "engine/Render/Sprite.h"

#include <unordered_map>

namespace quillrun {

/// A set of pictures, looked up by name. It never changes, and its sprites are valid for as long as it lives.
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::vector<SpriteArt> art);
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    /// A missing or broken file logs an error and gives an empty atlas.
    static SpriteAtlas Load(const std::filesystem::path& file);
    /// The game's own atlas. Being constant, it is read once and serves every engine of the process, so a
    /// sprite can be kept anywhere without dangling.
    static const SpriteAtlas& Shipped();

    /// Takes "NAME" or "NAME#FRAME"; no sprite when there is none.
    Sprite Find(std::string_view name) const;
    const std::vector<Sprite>* FindFrames(std::string_view name) const;

private:
    std::vector<SpriteArt> _art;
    std::unordered_map<std::string_view, std::vector<Sprite>> _frames;
};

} // namespace quillrun
