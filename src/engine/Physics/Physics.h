#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Physics/LayerMask.h"

#include <optional>
#include <vector>

namespace quillrun {

class BoxCollider;
class Node;

/// Where a ray met a box. The pointers are good until the end of the frame.
struct RayHit {
    Node* node;
    BoxCollider* collider;
    Vec2 point;
    float distance;
};

/// Questions about the boxes in the world. Each sees every change made before it, even within the same step.
/// Edges count, and a ray that starts inside or on a box hits it at distance 0. Among equals, the box that
/// was enabled first wins. A ray's direction need not be of unit length.
class Physics {
public:
    static std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers);
    /// The nearest first.
    static std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask layers);
    /// The node of a box over this point, other than `skip`; or null.
    static Node* OverlapPoint(Vec2 point, LayerMask layers, const BoxCollider* skip = nullptr);
};

} // namespace quillrun
