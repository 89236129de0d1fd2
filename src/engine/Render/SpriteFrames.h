#pragma once

#include "engine/Render/Sprite.h"

#include <vector>

namespace quillrun {

/// The frames of an animation, as a field of a settings record. In JSON it is the name of a picture, for all
/// of its frames, or a list of single sprites.
struct SpriteFrames : std::vector<Sprite> {};

void ReadJson(const JsonValue& json, SpriteFrames& frames);
JsonValue WriteJson(const SpriteFrames& frames);

} // namespace quillrun
