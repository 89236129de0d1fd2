#include "engine/Render/Repainter.h"

#include <optional>

namespace quillrun {
namespace {

bool IsVeil(const Quad& quad, Vec2i screen) {
    return quad.bounds == PixelBox{0, 0, screen.x, screen.y};
}

/// Where the lowest of the veils that differ lies in the next list; none unless the two have as many veils.
std::optional<std::size_t> ChangedVeil(const DrawList& shown, const DrawList& next) {
    const std::span<const Quad> before = shown.quads();
    const std::span<const Quad> after = next.quads();
    const Vec2i screen = next.screenSize();
    std::size_t x = 0;
    std::size_t y = 0;
    for (;; ++x, ++y) {
        for (; x < before.size() && !IsVeil(before[x], screen); ++x) {
        }
        for (; y < after.size() && !IsVeil(after[y], screen); ++y) {
        }
        if (x == before.size() || y == after.size())
            return std::nullopt;
        if (before[x] != after[y])
            break;
    }
    // A veil that came or went changes more than the shade of the screen.
    const auto veils = [&](std::span<const Quad> quads) {
        return std::ranges::count_if(quads, [&](const Quad& quad) { return IsVeil(quad, screen); });
    };
    if (veils(before.subspan(x)) != veils(after.subspan(y)))
        return std::nullopt;
    return y;
}

} // namespace

std::span<const PixelBox> Repainter::Show(DrawList& next) {
    const Vec2i screen = next.screenSize();
    _whole = {0, 0, screen.x, screen.y};
    std::span<const PixelBox> changed(&_whole, 1);
    Bitmap& picture = *_picture;
    if (picture.size() == screen && _changed.Find(_shown, next)) {
        _rasterizer.Draw(next, _changed.boxes(), picture);
        changed = _changed.boxes();
    } else if (!ShowThroughVeil(next)) {
        _rasterizer.Draw(next, picture);
    }
    std::swap(_shown, next);
    return changed;
}

/// Keeps the picture beneath the veil only while it fades, since it costs a whole screen of memory.
bool Repainter::ShowThroughVeil(const DrawList& next) {
    const auto veil = _picture->size() == next.screenSize() ? ChangedVeil(_shown, next) : std::nullopt;
    if (!veil || *veil == 0) {
        _beneathPicture = {};
        return false;
    }
    _nextBeneath.CopyFirst(next, *veil);
    if (!_beneathPicture.pixels().empty() && _changed.Find(_beneath, _nextBeneath))
        _rasterizer.Draw(_nextBeneath, _changed.boxes(), _beneathPicture);
    else
        _rasterizer.Draw(_nextBeneath, _beneathPicture);
    std::swap(_beneath, _nextBeneath);
    _rasterizer.DrawOver(next.quads().subspan(*veil), _beneathPicture, *_picture);
    return true;
}

} // namespace quillrun
