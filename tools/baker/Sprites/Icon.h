#pragma once

#include "engine/Render/SpriteArt.h"

namespace quillrun {

/// The sizes, in pixels, at which a desktop icon is installed. Each is a whole multiple of the art's size.
inline constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};

/// The first frames of the layers, each drawn over those before it and enlarged `zoom` times. What no layer
/// covers stays transparent. Throws a BakeError when the layers differ in size.
Bitmap DrawIcon(const std::vector<SpriteArt>& layers, int zoom);

} // namespace quillrun
