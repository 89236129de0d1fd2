/*
 * Mirrors, turns and enlarges sprites by asking, for each new pixel, which old one it shows.
 * Resample redraws the frames and sets the new size, and each edit then moves the pivot and border
 * to match.
 */
#include "tools/baker/Sprites/SpriteEdits.h"

namespace quillrun {
namespace {

/// Redraws the frames at `size`; `sourceOf` tells which old pixel a new one shows.
template <class SourceOf>
void Resample(SpriteArt& art, Vec2i size, SourceOf sourceOf) {
    for (std::vector<Ink>& frame : art.frames) {
        std::vector<Ink> redrawn;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const Vec2i source = sourceOf(x, y);
                redrawn.push_back(frame[source.y * art.size.x + source.x]);
            }
        }
        frame = std::move(redrawn);
    }
    // Set last, because both the loop above and the callers' lambdas read the old size.
    art.size = size;
}

} // namespace

void FlipX(SpriteArt& art) {
    Resample(art, art.size, [&](int x, int y) { return Vec2i{art.size.x - 1 - x, y}; });
    // The pivot is a point between edges, not a pixel, so no 1 is taken off: in art 10 wide, pixel
    // 3 moves to 6 but pivot 3 to 7.
    art.pivot.x = art.size.x - art.pivot.x;
    std::swap(art.border.left, art.border.right);
}

void FlipY(SpriteArt& art) {
    Resample(art, art.size, [&](int x, int y) { return Vec2i{x, art.size.y - 1 - y}; });
    art.pivot.y = art.size.y - art.pivot.y;
    std::swap(art.border.bottom, art.border.top);
}

void TurnQuarter(SpriteArt& art) {
    // Kept because Resample has replaced art.size by the time the pivot is turned.
    const Vec2i old = art.size;
    Resample(art, {old.y, old.x}, [&](int x, int y) { return Vec2i{y, old.y - 1 - x}; });
    art.pivot = {old.y - art.pivot.y, art.pivot.x};
    // The order is left, bottom, right, top: the old top edge becomes the left one, and the old
    // left the bottom.
    art.border = {art.border.top, art.border.left, art.border.bottom, art.border.right};
}

void Enlarge(SpriteArt& art, int factor) {
    Resample(art, art.size * factor, [&](int x, int y) { return Vec2i{x / factor, y / factor}; });
    art.pivot *= static_cast<float>(factor);
    for (int* edge : {&art.border.left, &art.border.bottom, &art.border.right, &art.border.top})
        *edge *= factor;
}

} // namespace quillrun
