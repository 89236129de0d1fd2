#pragma once

#include "engine/Device/InputSource.h"

namespace quillrun {

/// Input that a test or the driver makes up. The next frame sees it; what cannot happen within one frame,
/// such as a press and its release, is spread over the following ones. Positions are screen pixels, y up.
class ScriptedInput final : public InputSource {
public:
    void TakeEvents(std::vector<InputEvent>& events) override {
        events.insert(events.end(), _events.begin(), _events.end());
        _events.clear();
    }
    std::vector<std::string> joystickNames() const override { return _joystickNames; }

    void setJoystickNames(std::vector<std::string> names) { _joystickNames = std::move(names); }

    void Send(InputEvent event) { _events.push_back(event); }
    void TouchDown(Vec2 position, int fingerId = 0) {
        Send(TouchEvent{fingerId, TouchPhase::Began, position});
    }
    void TouchMove(Vec2 position, int fingerId = 0) {
        Send(TouchEvent{fingerId, TouchPhase::Moved, position});
    }
    void TouchUp(Vec2 position, int fingerId = 0) { Send(TouchEvent{fingerId, TouchPhase::Ended, position}); }

    /// Down in the next frame, up in the one after.
    void Tap(Vec2 position) {
        TouchDown(position);
        TouchUp(position);
    }
    void Tap(Key key) {
        Send(KeyEvent{key, true});
        Send(KeyEvent{key, false});
    }
    void Tap(PadButton button) {
        Send(PadButtonEvent{button, true});
        Send(PadButtonEvent{button, false});
    }

private:
    std::vector<InputEvent> _events;
    std::vector<std::string> _joystickNames;
};

} // namespace quillrun
