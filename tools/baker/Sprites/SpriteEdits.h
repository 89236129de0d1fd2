#pragma once

#include "engine/Render/SpriteArt.h"

namespace quillrun {

// Each of these changes every frame of a sprite, and takes its pivot and border along.

void FlipX(SpriteArt& art);
void FlipY(SpriteArt& art);
/// Counter-clockwise.
void TurnQuarter(SpriteArt& art);
void Enlarge(SpriteArt& art, int factor);

} // namespace quillrun
