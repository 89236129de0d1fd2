#pragma once

#include "engine/Render/SpriteArt.h"

namespace quillrun {

/// A page for the artist: each sprite's name, its frames enlarged on black, and the same frames at true size.
Bitmap DrawContactSheet(const std::vector<SpriteArt>& sprites, int zoom);

} // namespace quillrun
