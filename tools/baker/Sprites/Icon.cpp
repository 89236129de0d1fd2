/*
 * Stacks the first frames of the layers into one enlarged bitmap. The first layer sets the size
 * that the others must match, and each layer needs at least one frame.
 */
#include "tools/baker/Sprites/Icon.h"

#include "tools/baker/Sources.h"

#include <fmt/format.h>

#include <array>

namespace quillrun {

Bitmap DrawIcon(const std::vector<SpriteArt>& layers, int zoom) {
    if (layers.empty())
        throw BakeError("an icon needs at least one layer");
    const Vec2i size = layers.front().size;
    Bitmap icon(size * zoom, 0);
    for (const SpriteArt& layer : layers) {
        if (layer.size != size)
            throw BakeError(fmt::format("the layer {} is {}x{}, but the icon is {}x{}", layer.name,
                                        layer.size.x, layer.size.y, size.x, size.y));
        const std::array colors{Pixel{0}, layer.firstInk, layer.secondInk, Bitmap::Black};
        for (int i = 0; const Ink ink : layer.frames.front()) {
            // Clear pixels are skipped, not painted, so the layers underneath stay visible.
            if (ink != Ink::Clear) {
                // Turns the art's bottom-up rows into the bitmap's top-down ones.
                const Vec2i place{i % size.x, size.y - 1 - i / size.x};
                icon.Fill(place * zoom, {zoom, zoom}, colors[static_cast<int>(ink)]);
            }
            ++i;
        }
    }
    return icon;
}

} // namespace quillrun
