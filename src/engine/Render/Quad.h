#pragma once

#include "engine/Math/Affine.h"
#include "engine/Render/Bitmap.h"

#include <array>

namespace quillrun {

/// Whole screen pixels, y up. The right and top edges are the first pixels outside.
struct PixelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    constexpr int width() const { return right - left; }
    constexpr bool empty() const { return right <= left || top <= bottom; }
    constexpr PixelBox Intersection(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
    constexpr bool operator==(const PixelBox&) const = default;
};

/// Whether both axes lie along those of the plane: any scale, mirror or quarter turn.
constexpr bool IsUpright(const Affine& placement) {
    return (placement.xAxis.y == 0 && placement.yAxis.x == 0) ||
           (placement.xAxis.x == 0 && placement.yAxis.y == 0);
}

/// One entry of a draw list, ready for the rasteriser: a window into a grid of bytes, laid on a
/// parallelogram.
struct Quad {
    enum class Kind : std::uint8_t {
        /// Each byte is an `Ink`, and picks one of `colors`.
        Inks,
        /// Each byte is how much of the first of `colors` shows.
        Coverage,
    };

    Kind kind = Kind::Inks;
    /// The lower left byte of the grid, and the distance to the one above it.
    const std::uint8_t* texels = nullptr;
    int stride = 0;
    Vec2i gridSize;
    /// The part of the grid that is shown. Beyond its edges the grid repeats.
    Rect window;
    std::array<Pixel, 4> colors{};
    /// Takes the unit square to the screen. An upright quad has its edges on whole pixels.
    Affine shape;
    /// The pixels that may be touched: those around the shape, less what is clipped.
    PixelBox bounds;

    bool operator==(const Quad&) const = default;
};

} // namespace quillrun
