/*
 * Each method here pairs a getter and a setter of Node with a target and a duration, and hands
 * them to the general animator as a tween. Those for a whole Vec2 go through Both, those for one
 * coordinate through Axis, and rotation, being a single number already, goes straight to the
 * animator. The owner is passed along with the node each time.
 */
#include "engine/Scene/Animator.h"

#include "engine/Scene/Node.h"

namespace quillrun {

// Writes both coordinates at every step, so it overrides a tween of a single axis that runs on the
// same property.
Tween NodeAnimator::Both(Getter get, Setter set, Vec2 to, float seconds) const {
    return Animator<Node>(_owner, _node).To(get, set, to, seconds);
}

// Makes a plain number out of one coordinate, so that the animator can treat it like any other
// float. The lambdas capture by value, since they are used after this call has returned.
Tween NodeAnimator::Axis(Getter get, Setter set, float Vec2::*axis, float to, float seconds) const {
    const auto getAxis = [=](const Node& node) { return (node.*get)().*axis; };
    const auto setAxis = [=](Node& node, float value) {
        // The value is read afresh at each step, so the other coordinate keeps whatever it holds
        // by then. With the node at (3, 7), setting x to 4 writes (4, 7), and if something else
        // has since moved y to 9, it writes (4, 9).
        Vec2 both = (node.*get)();
        both.*axis = value;
        (node.*set)(both);
    };
    return Animator<Node>(_owner, _node).To(getAxis, setAxis, to, seconds);
}

Tween NodeAnimator::Move(Vec2 to, float seconds) const {
    return Both(&Node::position, &Node::setPosition, to, seconds);
}

// Can run alongside MoveY, even with another duration, as each leaves the other's coordinate
// alone.
Tween NodeAnimator::MoveX(float to, float seconds) const {
    return Axis(&Node::position, &Node::setPosition, &Vec2::x, to, seconds);
}

Tween NodeAnimator::MoveY(float to, float seconds) const {
    return Axis(&Node::position, &Node::setPosition, &Vec2::y, to, seconds);
}

Tween NodeAnimator::LocalMove(Vec2 to, float seconds) const {
    return Both(&Node::localPosition, &Node::setLocalPosition, to, seconds);
}

Tween NodeAnimator::LocalX(float to, float seconds) const {
    return Axis(&Node::localPosition, &Node::setLocalPosition, &Vec2::x, to, seconds);
}

Tween NodeAnimator::LocalY(float to, float seconds) const {
    return Axis(&Node::localPosition, &Node::setLocalPosition, &Vec2::y, to, seconds);
}

Tween NodeAnimator::AnchoredMove(Vec2 to, float seconds) const {
    return Both(&Node::anchoredPosition, &Node::setAnchoredPosition, to, seconds);
}

Tween NodeAnimator::AnchoredX(float to, float seconds) const {
    return Axis(&Node::anchoredPosition, &Node::setAnchoredPosition, &Vec2::x, to, seconds);
}

Tween NodeAnimator::AnchoredY(float to, float seconds) const {
    return Axis(&Node::anchoredPosition, &Node::setAnchoredPosition, &Vec2::y, to, seconds);
}

Tween NodeAnimator::Size(Vec2 to, float seconds) const {
    return Both(&Node::sizeDelta, &Node::setSizeDelta, to, seconds);
}

// Changes `sizeDelta`, so the target is a value of that property.
Tween NodeAnimator::Width(float to, float seconds) const {
    return Axis(&Node::sizeDelta, &Node::setSizeDelta, &Vec2::x, to, seconds);
}

Tween NodeAnimator::Height(float to, float seconds) const {
    return Axis(&Node::sizeDelta, &Node::setSizeDelta, &Vec2::y, to, seconds);
}

Tween NodeAnimator::Scale(Vec2 to, float seconds) const {
    return Both(&Node::localScale, &Node::setLocalScale, to, seconds);
}

Tween NodeAnimator::ScaleX(float to, float seconds) const {
    return Axis(&Node::localScale, &Node::setLocalScale, &Vec2::x, to, seconds);
}

Tween NodeAnimator::ScaleY(float to, float seconds) const {
    return Axis(&Node::localScale, &Node::setLocalScale, &Vec2::y, to, seconds);
}

Tween NodeAnimator::Rotate(float toDegrees, float seconds) const {
    return Animator<Node>(_owner, _node)
        .To(&Node::localRotation, &Node::setLocalRotation, toDegrees, seconds);
}

} // namespace quillrun
