#pragma once

#include "engine/Math/Vec2.h"

namespace quillrun {

enum class Gesture { None, SwipeUp, SwipeLeft, SwipeRight, SwipeDown, DoubleTap };

/// The unit vector of a swipe; zero for any other gesture.
constexpr Vec2 DirectionOf(Gesture gesture) {
    switch (gesture) {
    case Gesture::SwipeUp: return {0, 1};
    case Gesture::SwipeLeft: return {-1, 0};
    case Gesture::SwipeRight: return {1, 0};
    case Gesture::SwipeDown: return {0, -1};
    default: return {};
    }
}

} // namespace quillrun
