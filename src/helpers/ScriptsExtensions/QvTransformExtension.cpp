/*
 * Places rectangles by their edges and snaps nodes to a grid. The edge setters pass back the
 * present offsets that they do not change, and the node-aligning methods round through
 * AlignValueWithGrid.
 */
#include "helpers/ScriptsExtensions/QvTransformExtension.h"

#include <cmath>

namespace quillrun {

void QvTransformExtension::SetLeft(Node& target, float value) {
    target.SetOffsets({value, target.offsetMin().y}, target.offsetMax());
}

void QvTransformExtension::SetBottom(Node& target, float value) {
    target.SetOffsets({target.offsetMin().x, value}, target.offsetMax());
}

void QvTransformExtension::SetRight(Node& target, float value) {
    // The upper offsets grow outwards, so an inset of 20 is stored as -20.
    target.SetOffsets(target.offsetMin(), {-value, target.offsetMax().y});
}

void QvTransformExtension::SetTop(Node& target, float value) {
    target.SetOffsets(target.offsetMin(), {target.offsetMax().x, -value});
}

void QvTransformExtension::CopyValuesFrom(Node& target, const Node& other) {
    // The parent comes first, since local scale is relative to it and a change of parent could
    // disturb a position already set.
    target.SetParent(other.parent());
    target.setPosition(other.position());
    target.setLocalScale(other.localScale());
    target.setRotation(other.rotation());
}

float QvTransformExtension::AlignValueWithGrid(float value, float gridStep) {
    // fmod keeps the sign of the value. With a step of 10, 17 leaves 7 and becomes 20, while -15
    // leaves -5 and becomes -20. The step must be above zero.
    const float rest = std::fmod(value, gridStep);
    return value - rest + (std::abs(rest) >= gridStep / 2 ? std::copysign(gridStep, value) : 0);
}

void QvTransformExtension::AlignXWithGrid(Node& target, float gridStep) {
    SetWorldX(target, AlignValueWithGrid(target.position().x, gridStep));
}

void QvTransformExtension::AlignYWithGrid(Node& target, float gridStep) {
    SetWorldY(target, AlignValueWithGrid(target.position().y, gridStep));
}

void QvTransformExtension::AlignPositionWithGrid(Node& target, float gridStep) {
    const auto [x, y] = target.position();
    target.setPosition({AlignValueWithGrid(x, gridStep), AlignValueWithGrid(y, gridStep)});
}

void QvTransformExtension::AlignLocalPositionWithGrid(Node& target, float gridStep) {
    const auto [x, y] = target.localPosition();
    target.setLocalPosition({AlignValueWithGrid(x, gridStep), AlignValueWithGrid(y, gridStep)});
}

} // namespace quillrun
