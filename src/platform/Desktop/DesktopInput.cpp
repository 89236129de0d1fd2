/*
 * Translates SDL events into the game's own and queues them until TakeEvents hands them over, less
 * those that the filter claims. Touches and the pressed mouse share one list of fingers that are
 * down, which decides whether a movement is a drag or means nothing. Points arrive in window
 * pixels and are converted to the game's screen by the window's fit.
 */
#include "platform/Desktop/DesktopInput.h"

#include "platform/Desktop/DesktopWindow.h"
#include "platform/KeyboardPad.h"

#include <SDL.h>

namespace quillrun {
namespace {

/// No touch screen numbers its fingers below zero.
constexpr std::int64_t Mouse = -1;

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    // Steering goes by a key's place, so that it forms a cross on every layout; the rest by its letter.
    switch (key.scancode) {
    // On a French keyboard the key labelled Z sits in the place of W, and so gives Key::W.
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    default: break;
    }
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_b: return Key::B;
    case SDLK_c: return Key::C;
    case SDLK_f: return Key::F;
    case SDLK_m: return Key::M;
    case SDLK_p: return Key::P;
    default: return std::nullopt;
    }
}

TouchPhase PhaseOf(Uint32 eventType) {
    switch (eventType) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN: return TouchPhase::Began;
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERUP: return TouchPhase::Ended;
    default: return TouchPhase::Moved;
    }
}

// The middle of a pixel stays inside it when y is turned round. In a window 100 high, row 0 goes
// to 99.5, whereas its edge would go to 100, outside the window.
Vec2 PixelCenter(int x, int y) {
    return Vec2i{x, y}.ToVec2() + Vec2{0.5f, 0.5f};
}

} // namespace

void DesktopInput::TakeEvents(std::vector<InputEvent>& events) {
    for (const InputEvent& event : _events) {
        // Filtering happens here and not on arrival, so a filter also sees events that were queued
        // before it was set.
        if (!_filter || !_filter(event))
            events.push_back(event);
    }
    _events.clear();
}

std::vector<std::string> DesktopInput::joystickNames() const {
    std::vector<std::string> names = _gamepads.names();
    // The keyboard takes the first place, which moves the real gamepads back by one.
    names.insert(names.begin(), KeyboardPadName);
    return names;
}

void DesktopInput::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Touch(Mouse, PhaseOf(event.type), PixelCenter(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION: MoveMouse(PixelCenter(event.motion.x, event.motion.y)); break;
    // The event is placed where the mouse was last seen.
    case SDL_MOUSEWHEEL: _events.emplace_back(WheelEvent{_mousePosition, event.wheel.preciseY}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is 400.
        Touch(event.tfinger.fingerId, PhaseOf(event.type),
              Vec2{event.tfinger.x, event.tfinger.y} * _window.windowSize().ToVec2());
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats of a held key are dropped, so the game gets one press and one release.
        if (const auto key = KeyOf(event.key.keysym); key && !event.key.repeat)
            ChangeKey(*key, event.type == SDL_KEYDOWN);
        break;
    default: _gamepads.Translate(event, _events); break;
    }
}

void DesktopInput::CancelTouches() {
    for (const Finger& finger : _fingers)
        _events.emplace_back(TouchEvent{finger.fingerId, TouchPhase::Canceled, finger.position});
    // With the list empty, later movements and releases of these fingers are ignored until they
    // touch anew.
    _fingers.clear();
}

void DesktopInput::Touch(std::int64_t deviceId, TouchPhase phase, Vec2 point) {
    auto finger = std::ranges::find(_fingers, deviceId, &Finger::deviceId);
    if (finger == _fingers.end()) {
        // A finger that is not in the list was cancelled, or its start was never seen, so there is
        // nothing to move or end.
        if (phase != TouchPhase::Began)
            return;
        // Device ids can be any number, while the game gets the lowest one that is free. If
        // fingers 0 and 1 are down and 0 lifts, the next touch is 0 again.
        int freeId = 0;
        while (std::ranges::count(_fingers, freeId, &Finger::fingerId) > 0)
            ++freeId;
        // Inserting may move the list's storage, so the iterator is taken anew from the result.
        finger = _fingers.insert(_fingers.end(), {deviceId, freeId});
    }
    finger->position = _window.fit().ToScreen(point);
    _events.emplace_back(TouchEvent{finger->fingerId, phase, finger->position});
    if (phase == TouchPhase::Ended)
        _fingers.erase(finger);
}

void DesktopInput::MoveMouse(Vec2 point) {
    _mousePosition = _window.fit().ToScreen(point);
    // The mouse is in the list only while its left button is down; otherwise it merely hovers.
    if (std::ranges::count(_fingers, Mouse, &Finger::deviceId) > 0)
        Touch(Mouse, TouchPhase::Moved, point);
    else
        _events.emplace_back(HoverEvent{_mousePosition});
}

void DesktopInput::ChangeKey(Key key, bool down) {
    // The pad button comes in addition to the key, so a listener to both hears one press twice.
    _events.emplace_back(KeyEvent{key, down});
    if (const auto button = PadButtonOf(key))
        _events.emplace_back(PadButtonEvent{*button, down});
}

} // namespace quillrun
