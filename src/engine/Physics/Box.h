#pragma once

#include "engine/Math/Affine.h"

#include <array>
#include <optional>

namespace quillrun {

/// A rectangle placed in the world, at any angle: the space between two pairs of parallel lines.
class Box {
public:
    /// How far apart two edges may be and still count as touching, in world units.
    static constexpr float Slack = 1e-4f;

    /// A box without area, which touches nothing.
    Box() = default;
    Box(const Rect& rect, const Affine& placement);

    bool hasArea() const { return _hasArea; }
    const Rect& bounds() const { return _bounds; }

    /// Edges count as inside.
    bool Contains(Vec2 point) const;
    /// Boxes that only touch do not overlap.
    bool Overlaps(const Box& other) const;
    /// How far along a ray of unit direction the box begins; 0 when the ray starts inside or on it.
    std::optional<float> Cast(Vec2 origin, Vec2 direction, float length) const;

private:
    /// Half the length of the box's shadow on a unit axis.
    float Reach(Vec2 axis) const;

    Vec2 _center;
    std::array<Vec2, 2> _halfSides;
    std::array<Vec2, 2> _normals;
    Rect _bounds;
    bool _hasArea = false;
};

} // namespace quillrun
