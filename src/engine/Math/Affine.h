#pragma once

#include "engine/Math/Rect.h"
#include "engine/Math/Vec2.h"

namespace quillrun {

/// A placement in the plane: where one frame's axes and origin lie in another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves. Quarter turns are exact.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 ApplyToDirection(Vec2 direction) const {
        return xAxis * direction.x + yAxis * direction.y;
    }
    constexpr Vec2 Apply(Vec2 point) const { return ApplyToDirection(point) + origin; }
    /// The smallest upright rectangle around the placed one.
    Rect Bounds(const Rect& rect) const;

    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// The point that Apply takes to `point`. An axis of zero length answers 0.
    Vec2 Unapply(Vec2 point) const;

    /// First `inner`, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {ApplyToDirection(inner.xAxis), ApplyToDirection(inner.yAxis), Apply(inner.origin)};
    }
    constexpr bool operator==(const Affine&) const = default;
};

/// The unit vector at this angle, counter-clockwise from the x axis. Quarter turns are exact.
Vec2 DirectionAt(float degrees);

} // namespace quillrun
