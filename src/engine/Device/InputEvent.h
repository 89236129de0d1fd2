#pragma once

#include "engine/Math/Vec2.h"

#include <variant>

namespace quillrun {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// The keys that mean something to the game. Escape is the device's back button.
enum class Key { Escape, Enter, Space, Up, Down, Left, Right, W, A, S, D, B, C, F, M, P, Count };

/// The buttons of the first gamepad, by their numbers.
enum class PadButton {
    Pause = 0,
    Up = 4,
    Right = 5,
    Down = 6,
    Left = 7,
    L1 = 8,
    R1 = 9,
    L2 = 10,
    R2 = 11,
    Y = 12,
    B = 13,
    A = 14,
    X = 15,
    Count
};

/// The sticks' axes, from -1 to 1. `Vertical` grows upwards; `RightVertical` grows downwards.
enum class PadAxis { Horizontal, Vertical, RightHorizontal, RightVertical, Count };

/// A finger, or the mouse with its button down. The position is in screen pixels, y up.
struct TouchEvent {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

/// The mouse moved with no button down.
struct HoverEvent {
    Vec2 position;
};

/// The wheel turned, by notches; positive is away from the player.
struct WheelEvent {
    Vec2 position;
    float notches = 0;
};

struct KeyEvent {
    Key key = Key::Escape;
    bool down = false;
};

struct PadButtonEvent {
    PadButton button = PadButton::Pause;
    bool down = false;
};

/// The raw deflection, before any dead zone.
struct PadAxisEvent {
    PadAxis axis = PadAxis::Horizontal;
    float value = 0;
};

using InputEvent = std::variant<TouchEvent, HoverEvent, WheelEvent, KeyEvent, PadButtonEvent, PadAxisEvent>;

} // namespace quillrun
