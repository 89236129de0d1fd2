#pragma once

#include "engine/Math/Color.h"
#include "engine/Math/Scalar.h"
#include "engine/Math/Vec2.h"
#include "engine/Time/Tweens.h"

namespace quillrun {

class Node;

namespace detail {

/// Tweens a value from what `get` answers when the tween begins. The last value set is exactly `to`.
template <class Value, class Get, class Set>
Tween TweenValue(Lifetime owner, Lifetime target, Get get, Set set, Value to, float seconds) {
    const auto from = std::make_shared<Value>();
    return Tweens::Start(
        owner, target, seconds, [from, get] { *from = get(); },
        [from, set, to](float share) { set(share == 1 ? to : Lerp(*from, to, share)); });
}

} // namespace detail

/// Makes the tweens of a node's placement. Their target is the node, also when it was named by a component.
class NodeAnimator {
public:
    NodeAnimator(Lifetime owner, Node& node) : _owner(owner), _node(node) {}

    Tween Move(Vec2 to, float seconds) const;
    Tween MoveX(float to, float seconds) const;
    Tween MoveY(float to, float seconds) const;
    Tween LocalMove(Vec2 to, float seconds) const;
    Tween LocalX(float to, float seconds) const;
    Tween LocalY(float to, float seconds) const;
    Tween AnchoredMove(Vec2 to, float seconds) const;
    Tween AnchoredX(float to, float seconds) const;
    Tween AnchoredY(float to, float seconds) const;
    /// These three change the size delta.
    Tween Size(Vec2 to, float seconds) const;
    Tween Width(float to, float seconds) const;
    Tween Height(float to, float seconds) const;
    Tween Scale(Vec2 to, float seconds) const;
    Tween Scale(float to, float seconds) const { return Scale({to, to}, seconds); }
    Tween ScaleX(float to, float seconds) const;
    Tween ScaleY(float to, float seconds) const;
    /// The local angle, which is not wrapped: from 0 to 720 is two turns.
    Tween Rotate(float toDegrees, float seconds) const;

protected:
    Lifetime _owner;

private:
    using Getter = Vec2 (Node::*)() const;
    using Setter = void (Node::*)(Vec2);

    Tween Both(Getter get, Setter set, Vec2 to, float seconds) const;
    Tween Axis(Getter get, Setter set, float Vec2::*axis, float to, float seconds) const;

    Node& _node;
};

/// Makes the tweens of a node or component T; see Component::Animate.
template <class T>
class Animator : public NodeAnimator {
public:
    Animator(Lifetime owner, T& target) : NodeAnimator(owner, target.node()), _target(target) {}

    /// Any property, by its two accessors: `To(&Image::fillAmount, &Image::setFillAmount, 1, 0.3f)`.
    template <class Get, class Set>
    Tween To(Get get, Set set, std::decay_t<std::invoke_result_t<Get, T&>> to, float seconds) const {
        T* target = &_target;
        return detail::TweenValue(
            _owner, _target, [=] { return std::invoke(get, *target); },
            [=](auto value) { std::invoke(set, *target, value); }, to, seconds);
    }

    /// A number that `set` receives every frame.
    Tween Value(float from, float to, float seconds, std::function<void(float)> set) const {
        return detail::TweenValue(
            _owner, _target, [from] { return from; }, std::move(set), to, seconds);
    }

    Tween Tint(Color to, float seconds) const { return To(&T::color, &T::setColor, to, seconds); }
    Tween Fade(float to, float seconds) const { return To(&T::alpha, &T::setAlpha, to, seconds); }

private:
    T& _target;
};

} // namespace quillrun
