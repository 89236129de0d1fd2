#pragma once

#include "core/Interfaces/Gesture.h"
#include "engine/Input/Input.h"

namespace quillrun {

/// Turns touches into swipes and double taps. It follows one finger at a time, and one long drag can give a
/// swipe at every turn.
class GestureReader {
public:
    /// Seconds in which a finger must cover the threshold, and in which a second tap must follow the first.
    static constexpr float SwipeTime = 0.3f;
    static constexpr float DblTouchTime = 0.19f;

    struct Rules {
        /// The shortest swipe, in pixels.
        float threshold = 0;
        bool doubleTapEnabled = true;
        /// Every swipe counts as left or right.
        bool horizontalOnly = false;
    };

    /// Takes the touches of one frame.
    Gesture Read(std::span<const Touch> touches, float dt, const Rules& rules);
    /// Drops the swipe or the double tap in progress.
    void Reset() { *this = {}; }

    /// The d-pad, the shoulder keys and the sticks. A stick that is held repeats its swipe in every frame.
    static Gesture ReadGamepad();

private:
    static constexpr int NoTouch = -1;

    Gesture ReadTouch(const Touch& touch, const Rules& rules);
    Gesture Begin(const Touch& touch, const Rules& rules);
    Gesture Move(const Touch& touch, const Rules& rules);
    void Arm(Vec2 position);

    int _touchId = NoTouch;
    Vec2 _touchBeginPoint;
    float _swipeTimeout = 0;
    float _dblTouchTimeout = 0;
};

} // namespace quillrun
