/*
 * Builds placements, bounds placed rectangles and maps points back, with a fallback for placements
 * that have no inverse.
 */
#include "engine/Math/Affine.h"

#include "engine/Math/Scalar.h"

#include <numbers>

namespace quillrun {
namespace {

// Measures the offset in units of the axis: axis (2, 0) and offset (3, 5) give 6 / 4 = 1.5.
float ShareAlong(Vec2 axis, Vec2 offset) {
    return axis.squaredLength() > 0 ? Dot(axis, offset) / axis.squaredLength() : 0;
}

} // namespace

Vec2 DirectionAt(float degrees) {
    if (degrees == 0)
        return {1, 0};
    // Wrapping first lets negative and repeated turns reach the exact cases: -90 becomes 270.
    const float angle = WrapDegrees(degrees);
    if (angle == 90)
        return {0, 1};
    if (angle == 180)
        return {-1, 0};
    if (angle == 270)
        return {0, -1};
    const double radians = angle * std::numbers::pi / 180;
    return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 turn = DirectionAt(degrees);
    return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
}

// Absolute values let the extents add up whatever the axes' signs: 4 by 2, turned by 90 degrees,
// gives 2 by 4.
Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size{std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                    std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height)};
    return Rect::Around(Apply(rect.center()), size);
}

Vec2 Affine::Unapply(Vec2 point) const {
    const Vec2 offset = point - origin;
    const float area = determinant();
    // Without area there is no determinant to divide by, so each axis is measured on its own.
    if (area == 0)
        return {ShareAlong(xAxis, offset), ShareAlong(yAxis, offset)};
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, xAxis.x * offset.y - xAxis.y * offset.x} / area;
}

} // namespace quillrun
