#pragma once

#include "engine/Device/InputSource.h"
#include "platform/Desktop/Gamepads.h"

#include <cstdint>
#include <functional>

namespace quillrun {

class DesktopWindow;

/// Mouse, touch screen, keyboard and gamepads. The mouse is one finger; the keyboard is also the first
/// gamepad.
class DesktopInput final : public InputSource {
public:
    /// Answers true for an event that the game must not see.
    using Filter = std::function<bool(const InputEvent&)>;

    explicit DesktopInput(const DesktopWindow& window) : _window(window) {}

    void TakeEvents(std::vector<InputEvent>& events) override;
    std::vector<std::string> joystickNames() const override;

    Gamepads& gamepads() { return _gamepads; }
    void setFilter(Filter filter) { _filter = std::move(filter); }

    /// Queues what an event of the window system means to the game, if anything.
    void Translate(const SDL_Event& event);
    /// Ends every touch without a click, as when the window loses focus under a finger.
    void CancelTouches();

private:
    struct Finger {
        std::int64_t deviceId = 0;
        int fingerId = 0;
        Vec2 position;
    };

    /// `point` is in window pixels, y down.
    void Touch(std::int64_t deviceId, TouchPhase phase, Vec2 point);
    void MoveMouse(Vec2 point);
    void ChangeKey(Key key, bool down);

    const DesktopWindow& _window;
    Gamepads _gamepads;
    Filter _filter;
    std::vector<InputEvent> _events;
    std::vector<Finger> _fingers;
    Vec2 _mousePosition;
};

} // namespace quillrun
