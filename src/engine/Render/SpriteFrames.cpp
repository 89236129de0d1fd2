/*
 * The kind of the JSON value picks the form: a string is looked up as a picture, and anything else
 * is read as a list.
 */
#include "engine/Render/SpriteFrames.h"

#include "engine/Storage/Json.h"

namespace quillrun {

void ReadJson(const JsonValue& json, SpriteFrames& frames) {
    if (json.kind() == JsonValue::Kind::String)
        frames = {Sprite::Frames(json.AsString())};
    else
        FromJsonValue<std::vector<Sprite>>(json, frames);
}

JsonValue WriteJson(const SpriteFrames& frames) {
    // Frames read from a picture's name are written as a list too.
    return ToJsonValue<std::vector<Sprite>>(frames);
}

} // namespace quillrun
