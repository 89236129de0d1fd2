#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Render/Bitmap.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillrun {

/// What one pixel of a sprite holds. The inks get their colours only when the sprite is drawn.
enum class Ink : std::uint8_t { Clear, First, Second, Black };

/// The edges of a sprite that a nine-slice does not stretch, in pixels.
struct SpriteBorder {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A named picture with all its frames: what the baker makes of a text grid, and what the atlas file stores.
struct SpriteArt {
    std::string name;
    Vec2i size;
    /// In pixels from the lower left corner.
    Vec2 pivot;
    SpriteBorder border;
    Pixel firstInk = 0xFFFFFFFF;
    Pixel secondInk = 0xFF808080;
    /// Each frame row by row, the bottom row first.
    std::vector<std::vector<Ink>> frames;

    bool operator==(const SpriteArt&) const = default;
};

/// The contents of an atlas file.
std::string EncodeAtlas(const std::vector<SpriteArt>& sprites);
/// Nothing when the bytes are not a whole atlas file.
std::optional<std::vector<SpriteArt>> DecodeAtlas(std::string_view bytes);

} // namespace quillrun
