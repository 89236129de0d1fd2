/*
 * Tests a placed rectangle against points, boxes and rays by treating it as two crossing strips,
 * each reaching `Reach` to both sides of the centre along a normal. The constructor works out all
 * the geometry once, and a box without area or with endless bounds fails every test through
 * `_hasArea`.
 */
#include "engine/Physics/Box.h"

#include <algorithm>

namespace quillrun {
namespace {

/// Below this a ray counts as parallel to an edge.
constexpr float ParallelSlope = 1e-7f;

Vec2 NormalOf(Vec2 side) {
    return Vec2{-side.y, side.x}.normalized();
}

} // namespace

// Members are initialised in the order of their declaration, which matters here: `_normals` reads
// `_halfSides`, and `_hasArea` reads `_bounds`.
Box::Box(const Rect& rect, const Affine& placement)
    : _center(placement.Apply(rect.center())), _halfSides{placement.xAxis * (rect.width / 2),
                                                          placement.yAxis * (rect.height / 2)},
      _normals{NormalOf(_halfSides[0]), NormalOf(_halfSides[1])}, _bounds(placement.Bounds(rect)),
      _hasArea(std::abs(placement.determinant() * rect.width * rect.height) > 0 &&
               std::isfinite(_bounds.max().x + _bounds.max().y)) {}

float Box::Reach(Vec2 axis) const {
    return std::abs(Dot(_halfSides[0], axis)) + std::abs(Dot(_halfSides[1], axis));
}

bool Box::Contains(Vec2 point) const {
    return _hasArea && std::ranges::all_of(_normals, [&](Vec2 normal) {
               return std::abs(Dot(point - _center, normal)) <= Reach(normal) + Slack;
           });
}

// Convex shapes are apart exactly when their shadows on some edge normal are, so one normal with a
// gap settles it.
bool Box::Overlaps(const Box& other) const {
    const auto overlapAlong = [&](Vec2 axis) {
        return std::abs(Dot(other._center - _center, axis)) < Reach(axis) + other.Reach(axis) - Slack;
    };
    return _hasArea && other._hasArea && std::ranges::all_of(_normals, overlapAlong) &&
           std::ranges::all_of(other._normals, overlapAlong);
}

std::optional<float> Box::Cast(Vec2 origin, Vec2 direction, float length) const {
    if (!_hasArea)
        return std::nullopt;
    // Whether the ray hits is decided with the slack; where it hits, without.
    float enter = 0;
    float leave = length;
    float distance = 0;
    for (const Vec2 normal : _normals) {
        const float offset = Dot(origin - _center, normal);
        const float slope = Dot(direction, normal);
        const float reach = Reach(normal);
        const bool between = std::abs(offset) <= reach + Slack;
        // A zero direction comes here for both strips, which turns the cast into a test of the
        // origin alone.
        if (std::abs(slope) < ParallelSlope) {
            if (!between)
                return std::nullopt;
            continue;
        }
        // With offset -5, slope 1 and reach 2, the middle is at 5 and the box begins at 5 - 2 = 3.
        const float middle = -offset / slope;
        const float half = (reach + Slack) / std::abs(slope);
        enter = std::max(enter, middle - half);
        leave = std::min(leave, middle + half);
        if (!between)
            distance = std::max(distance, middle - reach / std::abs(slope));
    }
    // The slack can admit a box that begins just past the ray's end, hence the cap at `length`.
    return enter <= leave ? std::optional(std::min(distance, length)) : std::nullopt;
}

} // namespace quillrun
