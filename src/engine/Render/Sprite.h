#pragma once

#include "engine/Render/SpriteArt.h"

#include <span>

namespace quillrun {

class JsonValue;

/// How many art pixels make one unit of the world.
constexpr float PixelsPerUnit = 100;

/// One frame of a picture in the atlas, or a window into one. A small value to copy and keep; the default is
/// no sprite, which has no size and draws nothing.
class Sprite {
public:
    Sprite() = default;
    /// The art must outlive the sprite.
    explicit Sprite(const SpriteArt& art, int frame = 0);

    /// "run/pickups/coin" is that picture's first frame, "run/pickups/coin#2" its third. An unknown name logs
    /// an error and gives no sprite.
    static Sprite Named(std::string_view name);
    /// Like Named, for a name that may well not exist: nothing is logged.
    static Sprite Find(std::string_view name);
    /// Every frame of a picture. An unknown name logs an error and gives one frame without a sprite, so that
    /// stepping through the list stays safe.
    static const std::vector<Sprite>& Frames(std::string_view name);

    explicit operator bool() const { return _art != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// What Named takes; empty for no sprite.
    std::string name() const;
    /// In pixels, which are also UI units.
    Vec2 size() const { return _size.ToVec2(); }
    int width() const { return _size.x; }
    int height() const { return _size.y; }
    /// The point that stands on the node, in pixels from the lower left corner.
    Vec2 pivot() const { return _pivot; }
    /// A window has none.
    SpriteBorder border() const { return _art && _size == _art->size ? _art->border : SpriteBorder{}; }

    /// The part that begins `corner` pixels from the lower left, with `pivot` in pixels from that corner.
    /// What lies outside the picture is left out, and the rest stays in its place.
    Sprite SubRect(Vec2i corner, Vec2i size, Vec2 pivot) const;

    /// Null for no sprite.
    const SpriteArt* art() const { return _art; }
    /// The lower left pixel. The row above it begins `art()->size.x` further on.
    const Ink* pixels() const { return _art->frames[_frame].data() + _corner.y * _art->size.x + _corner.x; }

private:
    const SpriteArt* _art = nullptr;
    int _frame = 0;
    Vec2i _corner;
    Vec2i _size;
    Vec2 _pivot;
};

/// In JSON a sprite is its name, and no sprite is "" or null.
void ReadJson(const JsonValue& json, Sprite& sprite);
JsonValue WriteJson(const Sprite& sprite);

} // namespace quillrun
