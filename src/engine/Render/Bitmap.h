#pragma once

#include "engine/Math/Color.h"
#include "engine/Math/Vec2.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace quillrun {

/// A colour as 0xAARRGGBB.
using Pixel = std::uint32_t;

constexpr Pixel ToPixel(Color color) {
    const auto toByte = [](float share) {
        return share > 0 ? static_cast<Pixel>(std::min(share, 1.0f) * 255 + 0.5f) : Pixel{0};
    };
    return toByte(color.a) << 24 | toByte(color.r) << 16 | toByte(color.g) << 8 | toByte(color.b);
}

constexpr Color ToColor(Pixel pixel) {
    return Color::FromBytes(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF, pixel >> 24);
}

/// An opaque picture in memory. Unlike the rest of the engine it counts rows from the top, as windows and
/// image files do. Rows follow each other without padding.
class Bitmap {
public:
    static constexpr Pixel Black = 0xFF000000;

    Bitmap() = default;
    explicit Bitmap(Vec2i size, Pixel fill = Black);

    Vec2i size() const { return _size; }
    int width() const { return _size.x; }
    int height() const { return _size.y; }
    std::span<const Pixel> pixels() const { return _pixels; }
    Pixel* Row(int y) { return _pixels.data() + static_cast<std::ptrdiff_t>(y) * _size.x; }
    const Pixel* Row(int y) const { return _pixels.data() + static_cast<std::ptrdiff_t>(y) * _size.x; }
    Pixel At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _size.x + x]; }

    /// Takes a new size and one colour all over, keeping the memory when it is large enough.
    void Reset(Vec2i size, Pixel fill = Black);
    /// Takes the size and leaves the pixels as they happen to be, for a caller that paints them all.
    void Resize(Vec2i size);
    /// Paints the part of a box that lies in the picture.
    void Fill(Vec2i topLeft, Vec2i size, Pixel pixel);
    /// False when the file could not be written in full, or the picture is empty. The alpha channel is left
    /// out unless it is asked for.
    [[nodiscard]] bool WritePng(const std::filesystem::path& file, bool withAlpha = false) const;

    bool operator==(const Bitmap&) const = default;

private:
    Vec2i _size;
    std::vector<Pixel> _pixels;
};

} // namespace quillrun
