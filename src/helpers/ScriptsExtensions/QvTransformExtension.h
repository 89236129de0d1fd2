#pragma once

#include "engine/Scene/Node.h"

namespace quillrun {

/// Changes one number of a node's placement and keeps the rest.
struct QvTransformExtension {
    /// The anchored position and the size delta of a rectangle.
    static void SetX(Node& target, float value) { target.setAnchoredX(value); }
    static void SetY(Node& target, float value) { target.setAnchoredY(value); }
    static void SetWidth(Node& target, float value) { target.setSizeDelta({value, target.sizeDelta().y}); }
    static void SetHeight(Node& target, float value) { target.setSizeDelta({target.sizeDelta().x, value}); }

    /// How far an edge lies inside its anchor.
    static void SetLeft(Node& target, float value);
    static void SetBottom(Node& target, float value);
    static void SetRight(Node& target, float value);
    static void SetTop(Node& target, float value);

    static void SetWorldX(Node& target, float value) { target.setPosition({value, target.position().y}); }
    static void SetWorldY(Node& target, float value) { target.setPosition({target.position().x, value}); }
    static void SetLocalX(Node& target, float value) { target.setLocalX(value); }
    static void SetLocalY(Node& target, float value) { target.setLocalY(value); }
    static void SetScaleX(Node& target, float value) { target.setLocalScale({value, target.localScale().y}); }
    static void SetScaleY(Node& target, float value) { target.setLocalScale({target.localScale().x, value}); }
    static void MoveBy(Node& target, Vec2 value) { target.setPosition(target.position() + value); }

    /// Takes the other node's parent, world position, local scale and rotation.
    static void CopyValuesFrom(Node& target, const Node& other);

    /// The nearest multiple of the step; halves go away from zero.
    static float AlignValueWithGrid(float value, float gridStep);
    static void AlignXWithGrid(Node& target, float gridStep);
    static void AlignYWithGrid(Node& target, float gridStep);
    static void AlignPositionWithGrid(Node& target, float gridStep);
    static void AlignLocalPositionWithGrid(Node& target, float gridStep);
};

} // namespace quillrun
