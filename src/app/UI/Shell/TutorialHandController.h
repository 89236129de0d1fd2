#pragma once

#include "engine/UI/Image.h"

namespace quillrun {

/// Lets a tutorial hand act out its gesture over and over, with its sound, from the moment it is shown.
class TutorialHandController final : public Component {
public:
    enum class Gesture { Point, Swipe, DoubleTap };

    /// `hand` lies in this node, with its fingertip on the origin. A swipe goes from `-reach` to `reach`.
    TutorialHandController(Image& hand, Gesture gesture, Vec2 reach = {})
        : _hand(hand), _gesture(gesture), _reach(reach) {}

    static void PlaySwipeSound();
    static void PlayDblClickSound();

private:
    void WhenEnabled() override;
    void WhenDisabled() override { _loop.Kill(); }

    Tween Point();
    Tween Swipe();
    Tween DoubleTap();
    Action Press(bool down) const;

    Ref<Image> _hand;
    Gesture _gesture;
    Vec2 _reach;
    Tween _loop;
};

} // namespace quillrun
