#pragma once

#include "engine/Math/Vec2.h"

#include <algorithm>

namespace quillrun {

/// An upright rectangle; (x, y) is its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromCorners(Vec2 min, Vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    static constexpr Rect Around(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    /// Edges count as inside.
    constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    /// The shared area; `empty()` when the two only touch or lie apart.
    constexpr Rect Intersection(const Rect& other) const {
        return FromCorners({std::max(x, other.x), std::max(y, other.y)},
                           {std::min(max().x, other.max().x), std::min(max().y, other.max().y)});
    }
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).empty(); }
    /// Larger by `margin` on every side; smaller for a negative one.
    constexpr Rect Grown(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    constexpr bool operator==(const Rect&) const = default;
};

} // namespace quillrun
