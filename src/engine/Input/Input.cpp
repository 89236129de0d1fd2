/*
 * Turns the queue of device events into the state that the game polls during a frame. `Update`
 * first clears what held only for the last frame, then applies events in order until one answers
 * that its touch or button has already changed. That event and those behind it stay in `_waiting`
 * for the next call.
 */
#include "engine/Input/Input.h"

#include "engine/Device/InputSource.h"

#include <algorithm>

namespace quillrun {

void Input::Update(InputSource& source) {
    ForgetLastFrame();
    source.TakeEvents(_waiting);
    auto next = _waiting.begin();
    while (next != _waiting.end() && std::visit([this](const auto& event) { return Apply(event); }, *next))
        ++next;
    _waiting.erase(_waiting.begin(), next);
}

bool Input::pointerPressed() const {
    return std::ranges::find(_touches, TouchPhase::Began, &Touch::phase) != _touches.end();
}

void Input::ForgetLastFrame() {
    // Finished touches have to go before the phases are reset, or a lifted finger would become
    // Stationary and stay listed.
    std::erase_if(_touches, [](const Touch& touch) { return touch.finished(); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    // Clearing the two change flags is what lets `Change` accept the next event for this key.
    for (ButtonState& key : _keys)
        key = {.holds = key.holds};
    for (ButtonState& button : _buttons)
        button = {.holds = button.holds};
    _wheelNotches = 0;
}

bool Input::Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(_touches, event.fingerId, &Touch::fingerId);
    if (touch == _touches.end()) {
        // A move or lift of an unlisted finger, such as one ignored when it came down, is used up
        // without effect.
        if (event.phase != TouchPhase::Began)
            return true;
        // While the first touch is still down, the newcomer is dropped; if that touch has just
        // finished, the newcomer waits until it is gone.
        if (!_multiTouchEnabled && !_touches.empty())
            return !_touches.front().finished();
        _touches.push_back({event.fingerId, TouchPhase::Began, event.position});
        NotePointer(event.position);
        return true;
    }

    // Moves within a frame merge: from x = 0, events at 3 and 5 leave `deltaPosition.x` at 5.
    // Other second changes wait, so a quick tap shows Began in one frame and Ended in the next.
    const bool movesOn = touch->phase == TouchPhase::Moved && event.phase == TouchPhase::Moved;
    if (touch->phase != TouchPhase::Stationary && !movesOn)
        return false;
    const bool lifts = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled;
    if (lifts || event.position != touch->position) {
        touch->phase = lifts ? event.phase : TouchPhase::Moved;
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        NotePointer(event.position);
    }
    return true;
}

bool Input::Apply(const HoverEvent& event) {
    NotePointer(event.position);
    return true;
}

bool Input::Apply(const WheelEvent& event) {
    _wheelNotches += event.notches;
    NotePointer(event.position);
    return true;
}

bool Input::Apply(const KeyEvent& event) {
    return Change(_keys[static_cast<std::size_t>(event.key)], event.down);
}

bool Input::Apply(const PadButtonEvent& event) {
    return Change(_buttons[static_cast<std::size_t>(event.button)], event.down);
}

bool Input::Apply(const PadAxisEvent& event) {
    const bool pushed = std::abs(event.value) > DeadZone;
    _axes[static_cast<std::size_t>(event.axis)] = pushed ? event.value : 0;
    // A stick at rest neither claims the input for the pad nor gives it back to the pointer.
    _usingPad |= pushed;
    return true;
}

// With two holds, the first release leaves 1 and reports nothing; the second reaches 0 and sets
// `released`. A release without a hold changes nothing.
bool Input::Change(ButtonState& button, bool down) {
    if (button.pressed || button.released)
        return false;
    if (down) {
        ++button.holds;
        button.pressed = true;
        _usingPad = true;
    } else if (button.holds > 0) {
        button.released = --button.holds == 0;
    }
    return true;
}

void Input::NotePointer(Vec2 position) {
    _pointerPosition = position;
    _usingPad = false;
}

} // namespace quillrun
