/*
 * Offers the game buttons and stick directions of a gamepad, and watches for pads coming and
 * going. Initialize starts a polling routine that compares the number of pads with the last one
 * seen and raises OnStateChanged when it differs. Key and stick queries read the engine's Input
 * directly and do not wait for that poll, but until Initialize has run they answer false or a zero
 * vector.
 */
#include "helpers/Gamepad/GamepadInput.h"

#include "engine/Device/InputSource.h"
#include "engine/Device/Platform.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"

namespace quillrun {
namespace {

constexpr float FirstPollDelay = 1;
constexpr float DoubleDelayBelow = 60;
/// The one pad whose right stick already counts upwards.
constexpr std::string_view UprightPadName = "Xbox Wireless Controller";

/// In the order of GamepadKey.
constexpr std::array KeyMap{PadButton::Pause, PadButton::Up, PadButton::Right, PadButton::Down,
                            PadButton::Left,  PadButton::A,  PadButton::B,     PadButton::X,
                            PadButton::Y,     PadButton::L1, PadButton::R1,    PadButton::L2,
                            PadButton::R2};

PadButton ButtonOf(GamepadKey key) {
    // The enum's value is the index, so both lists must keep the same order; a key beyond the
    // table makes at() throw.
    return KeyMap.at(static_cast<std::size_t>(key));
}

Vec2 DirectionOf(PadAxis horizontal, PadAxis vertical) {
    const Input& input = Engine::Local<Input>();
    // Only the direction survives, not how far the stick is pushed: (0.3, 0.4) becomes (0.6, 0.8).
    return Vec2{input.GetAxis(horizontal), input.GetAxis(vertical)}.normalized();
}

} // namespace

void GamepadInput::Initialize() {
    // A second call must not start a second polling routine.
    if (!std::exchange(_initialized, true))
        Run(CheckForControllers());
}

bool GamepadInput::GetKeyDown(GamepadKey key) {
    return ready() && Engine::Local<Input>().GetButtonDown(ButtonOf(key));
}

bool GamepadInput::GetKey(GamepadKey key) {
    return ready() && Engine::Local<Input>().GetButton(ButtonOf(key));
}

bool GamepadInput::GetKeyUp(GamepadKey key) {
    return ready() && Engine::Local<Input>().GetButtonUp(ButtonOf(key));
}

Vec2 GamepadInput::StickAxesLeft() {
    return ready() ? DirectionOf(PadAxis::Horizontal, PadAxis::Vertical) : Vec2{};
}

Vec2 GamepadInput::StickAxesRight() {
    if (!ready())
        return {};
    const Vec2 direction = DirectionOf(PadAxis::RightHorizontal, PadAxis::RightVertical);
    // The name is that of the first pad listed, and it need only contain the known name.
    const bool upright = _gamepadName->find(UprightPadName) != std::string::npos;
    return {direction.x, upright ? direction.y : -direction.y};
}

bool GamepadInput::ready() {
    const GamepadInput* gamepad = InstanceOrNull();
    return gamepad && gamepad->_initialized;
}

Routine GamepadInput::CheckForControllers() {
    float delay = FirstPollDelay;
    while (true) {
        // The first check comes before any wait. The name and count are already updated when the
        // signal is raised, so listeners see the new state.
        if (CountControllers()) {
            delay = FirstPollDelay;
            OnStateChanged.Raise();
        }
        co_await Seconds(delay);
        // While nothing changes the waits grow 1, 2, 4, 8, 16, 32, 64 and then stay at 64, because
        // 32 is still below the limit and 64 is not. A change starts again from 1.
        if (delay < DoubleDelayBelow)
            delay *= 2;
    }
}

bool GamepadInput::CountControllers() {
    const std::vector<std::string> names = Engine::current().platform().input().joystickNames();
    const int count = static_cast<int>(names.size());
    if (count == _connectedCount)
        return false;
    *_gamepadName = names.empty() ? "" : names.front();
    _connectedCount = count;
    return true;
}

} // namespace quillrun
