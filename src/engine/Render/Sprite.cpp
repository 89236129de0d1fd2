/*
 * A sprite is a pointer to its art, a frame number and a rectangle within that frame, so cutting a
 * window copies no pixels. Names are resolved through the shipped atlas, and the lookups differ
 * only in whether a miss is logged.
 */
#include "engine/Render/Sprite.h"

#include "engine/Core/Console.h"
#include "engine/Render/SpriteAtlas.h"
#include "engine/Storage/JsonValue.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

void ReportMissing(std::string_view name) {
    Console::Error(fmt::format("Missing sprite \"{}\"", name));
}

} // namespace

Sprite::Sprite(const SpriteArt& art, int frame)
    : _art(&art), _frame(frame), _size(art.size), _pivot(art.pivot) {}

Sprite Sprite::Named(std::string_view name) {
    const Sprite sprite = Find(name);
    if (!sprite)
        ReportMissing(name);
    return sprite;
}

Sprite Sprite::Find(std::string_view name) {
    return SpriteAtlas::Shipped().Find(name);
}

const std::vector<Sprite>& Sprite::Frames(std::string_view name) {
    if (const std::vector<Sprite>* frames = SpriteAtlas::Shipped().FindFrames(name))
        return *frames;
    ReportMissing(name);
    // Static, since callers get a reference that must outlive this call.
    static const std::vector<Sprite> blank(1);
    return blank;
}

std::string Sprite::name() const {
    if (!_art)
        return {};
    // Frame 0 goes without a number, and a window gives the name of its whole frame, so the cut is
    // lost when it is written as JSON.
    return _frame == 0 ? _art->name : fmt::format("{}#{}", _art->name, _frame);
}

Sprite Sprite::SubRect(Vec2i corner, Vec2i size, Vec2 pivot) const {
    // Clamping to `_size` rather than to the art keeps a window of a window inside the first. On a
    // sprite 10 wide, corner -2 and size 5 leave pixels 0 to 3, and a pivot of 1 becomes -1, the
    // same point seen from the new corner.
    const Vec2i min{std::max(corner.x, 0), std::max(corner.y, 0)};
    const Vec2i max{std::min(corner.x + size.x, _size.x), std::min(corner.y + size.y, _size.y)};
    if (max.x <= min.x || max.y <= min.y)
        return {};
    Sprite window = *this;
    // Added, not assigned, because this sprite may itself be a window with a corner of its own.
    window._corner += min;
    window._size = max - min;
    window._pivot = pivot - (min - corner).ToVec2();
    return window;
}

void ReadJson(const JsonValue& json, Sprite& sprite) {
    sprite = json.isNull() || json.AsString().empty() ? Sprite{} : Sprite::Named(json.AsString());
}

JsonValue WriteJson(const Sprite& sprite) {
    return sprite.name();
}

} // namespace quillrun
