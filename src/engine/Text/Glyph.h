#pragma once

#include <cstdint>
#include <vector>

namespace quillrun {

/// The picture of one character, measured in its font's own pixels.
struct Glyph {
    int width = 0;
    int height = 0;
    /// From the pen to the picture's left edge.
    int left = 0;
    /// From the baseline up to the picture's top edge.
    int top = 0;
    /// How far the pen moves on.
    int advance = 0;
    /// 1 for ink and 0 for none, top row first.
    std::vector<std::uint8_t> ink;

    /// Row 0 is the top one. There is no ink outside the picture.
    bool InkAt(int x, int row) const {
        return x >= 0 && x < width && row >= 0 && row < height && ink[row * width + x] != 0;
    }

    bool operator==(const Glyph&) const = default;
};

} // namespace quillrun
