#pragma once

#include "engine/Device/InputEvent.h"

#include <array>
#include <span>
#include <vector>

namespace quillrun {

class InputSource;

/// A finger on the screen, or the mouse with its button down. Positions are screen pixels, y up.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// The movement since the last frame.
    Vec2 deltaPosition;

    bool finished() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player's hands are doing in this frame. A touch has one phase a frame and a button one change;
/// when the device reports faster than that, the rest waits in order for the next frames, so nothing is lost.
class Input {
public:
    /// Deflections up to this share of a stick's travel read as 0.
    static constexpr float DeadZone = 0.35f;

    /// Moves on to the next frame. The engine calls it.
    void Update(InputSource& source);

    /// Oldest first. A finished touch is listed for one more frame.
    std::span<const Touch> touches() const { return _touches; }
    /// While off, a finger that comes down beside another is ignored.
    bool multiTouchEnabled() const { return _multiTouchEnabled; }
    void setMultiTouchEnabled(bool enabled) { _multiTouchEnabled = enabled; }

    /// Where the mouse or a finger was last seen.
    Vec2 pointerPosition() const { return _pointerPosition; }
    /// Whether a touch began in this frame.
    bool pointerPressed() const;
    /// How far the wheel turned in this frame; positive is away from the player.
    float wheelNotches() const { return _wheelNotches; }

    bool GetKey(Key key) const { return state(key).holds > 0; }
    bool GetKeyDown(Key key) const { return state(key).pressed; }
    bool GetKeyUp(Key key) const { return state(key).released; }
    bool GetButton(PadButton button) const { return state(button).holds > 0; }
    bool GetButtonDown(PadButton button) const { return state(button).pressed; }
    bool GetButtonUp(PadButton button) const { return state(button).released; }
    float GetAxis(PadAxis axis) const { return _axes[static_cast<std::size_t>(axis)]; }
    bool backPressed() const { return GetKeyDown(Key::Escape); }

    /// Whether the latest input came from a key or a gamepad rather than a finger or the mouse.
    bool usingPad() const { return _usingPad; }

private:
    struct ButtonState {
        /// More than one when a key and a gamepad stand for the same button.
        int holds = 0;
        bool pressed = false;
        bool released = false;
    };

    void ForgetLastFrame();
    /// Each answers false when the event has to wait for the next frame.
    bool Apply(const TouchEvent& event);
    bool Apply(const HoverEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const PadButtonEvent& event);
    bool Apply(const PadAxisEvent& event);
    bool Change(ButtonState& button, bool down);
    void NotePointer(Vec2 position);

    const ButtonState& state(Key key) const { return _keys[static_cast<std::size_t>(key)]; }
    const ButtonState& state(PadButton button) const { return _buttons[static_cast<std::size_t>(button)]; }

    std::vector<InputEvent> _waiting;
    std::vector<Touch> _touches;
    std::array<ButtonState, static_cast<std::size_t>(Key::Count)> _keys{};
    std::array<ButtonState, static_cast<std::size_t>(PadButton::Count)> _buttons{};
    std::array<float, static_cast<std::size_t>(PadAxis::Count)> _axes{};
    Vec2 _pointerPosition;
    float _wheelNotches = 0;
    bool _multiTouchEnabled = true;
    bool _usingPad = false;
};

} // namespace quillrun
