/*
 * Turns SDL's controller events into the game's input events and keeps the list of open pads.
 * After Start, SDL reports each pad as an added device, and Translate opens it; a removal closes
 * it again. Events do not say which pad they came from, but each pad remembers its own trigger
 * states. Rumble goes to every open pad.
 */
#include "platform/Desktop/Gamepads.h"

#include "engine/Core/Console.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace quillrun {
namespace {

/// Apart, so that a trigger resting at the threshold does not chatter.
constexpr float TriggerPress = 0.5f;
// A value of 0.4 changes nothing: it is too low to press a trigger that is up and too high to
// release one that is down.
constexpr float TriggerRelease = 0.3f;

// Buttons without a counterpart in the game give nullopt, and Translate drops them.
std::optional<PadButton> ButtonOf(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Pause;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::L1;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::R1;
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    default: return std::nullopt;
    }
}

// Makes a button of an analog trigger. An event is sent only when the state flips, so a pull
// reported in many small steps gives one press and later one release.
void PullTrigger(bool& down, PadButton button, float value, std::vector<InputEvent>& events) {
    if (down != (value > (down ? TriggerRelease : TriggerPress))) {
        down = !down;
        events.emplace_back(PadButtonEvent{button, down});
    }
}

// Clamped before the cast, because a float outside the range of Uint16 has no defined conversion.
Uint16 MotorSpeed(float share) {
    return static_cast<Uint16>(std::clamp(share, 0.0f, 1.0f) * SDL_MAX_UINT16);
}

} // namespace

// Must run while SDL is still up, so before SDL_Quit.
Gamepads::~Gamepads() {
    for (const Pad& pad : _pads)
        SDL_GameControllerClose(pad.controller);
}

// A failure is not fatal: without the subsystem no pad is ever added, and the other methods work
// on an empty list.
void Gamepads::Start() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Console::Warning(fmt::format("Playing without gamepads: {}", SDL_GetError()));
}

void Gamepads::Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
    switch (event.type) {
    // `which` is a device index here but an instance id in the other events. Add converts it, so
    // that Remove and MoveAxis can find the pad by id.
    case SDL_CONTROLLERDEVICEADDED: Add(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: Remove(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const auto button = ButtonOf(event.cbutton.button))
            events.emplace_back(PadButtonEvent{*button, event.type == SDL_CONTROLLERBUTTONDOWN});
        break;
    // SDL's axis runs from -32768 to 32767. Divided by 32767, the lowest value falls just below
    // -1, hence the lower bound.
    case SDL_CONTROLLERAXISMOTION:
        MoveAxis(event.caxis.which, event.caxis.axis,
                 std::max(-1.0f, static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX), events);
        break;
    default: break;
    }
}

std::vector<std::string> Gamepads::names() const {
    std::vector<std::string> names;
    for (const Pad& pad : _pads) {
        // SDL may know no name for a pad and return null, which a std::string cannot be built
        // from.
        const char* name = SDL_GameControllerName(pad.controller);
        names.emplace_back(name ? name : "Gamepad");
    }
    return names;
}

void Gamepads::Rumble(float amplitude, float frequency, float seconds) {
    // A pad has a heavy, dull motor and a light, sharp one: the frequency shares the amplitude between them.
    for (const Pad& pad : _pads) {
        // Amplitude 0.8 at frequency 0.25 gives the heavy motor 0.6 and the light one 0.2. SDL
        // takes the duration in milliseconds.
        SDL_GameControllerRumble(pad.controller, MotorSpeed(amplitude * (1 - frequency)),
                                 MotorSpeed(amplitude * frequency), static_cast<Uint32>(seconds * 1000));
    }
}

// A pad that is already open is passed over, so that one device never has two entries and is
// closed just once.
void Gamepads::Add(int deviceIndex) {
    const int id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (std::ranges::find(_pads, id, &Pad::id) != _pads.end())
        return;
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex))
        _pads.push_back({controller, id});
}

void Gamepads::Remove(int id) {
    if (const auto pad = std::ranges::find(_pads, id, &Pad::id); pad != _pads.end()) {
        SDL_GameControllerClose(pad->controller);
        _pads.erase(pad);
    }
}

void Gamepads::MoveAxis(int id, int axis, float value, std::vector<InputEvent>& events) {
    // Motion from a pad that is not open, or has been removed, is ignored: there is no trigger
    // state to keep for it.
    const auto pad = std::ranges::find(_pads, id, &Pad::id);
    if (pad == _pads.end())
        return;
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: events.emplace_back(PadAxisEvent{PadAxis::Horizontal, value}); break;
    // SDL counts downward as positive on this stick; the event has upward positive.
    case SDL_CONTROLLER_AXIS_LEFTY: events.emplace_back(PadAxisEvent{PadAxis::Vertical, -value}); break;
    case SDL_CONTROLLER_AXIS_RIGHTX:
        events.emplace_back(PadAxisEvent{PadAxis::RightHorizontal, value});
        break;
    case SDL_CONTROLLER_AXIS_RIGHTY: events.emplace_back(PadAxisEvent{PadAxis::RightVertical, value}); break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        PullTrigger(pad->leftTriggerDown, PadButton::L2, value, events);
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        PullTrigger(pad->rightTriggerDown, PadButton::R2, value, events);
        break;
    default: break;
    }
}

} // namespace quillrun
