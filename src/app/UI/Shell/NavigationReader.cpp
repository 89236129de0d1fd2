/*
 * Reads keys and sticks once a frame and answers the first action it finds, keys before sticks.
 * Keys act on the frame they go down and ignore the stick cooldown. Sticks are read only when that
 * cooldown has run out, and a step they give starts the next one.
 */
#include "app/UI/Shell/NavigationReader.h"

#include "engine/Time/Time.h"
#include "helpers/Gamepad/GamepadInput.h"

namespace quillrun {
namespace {

using enum UINavigationAction;

/// Above the 0.707 of a diagonal, so that one means nothing.
constexpr float StickThreshold = 0.75f;
constexpr float RepeatSpeedUp = 0.6f;
constexpr float FastRepeatSeconds = 0.1f;

/// When several keys go down together, the first of these wins.
constexpr std::pair<GamepadKey, UINavigationAction> KeyActions[] = {
    {GamepadKey::Pause, Pause}, {GamepadKey::A, Activate},  {GamepadKey::L1, Begin},
    {GamepadKey::L2, Begin},    {GamepadKey::R1, End},      {GamepadKey::R2, End},
    {GamepadKey::Left, Left},   {GamepadKey::Right, Right}, {GamepadKey::Up, Up},
    {GamepadKey::Down, Down}};

// The x axis is tested first, so it wins if both axes pass the threshold.
UINavigationAction ActionOf(Vec2 stick) {
    if (std::abs(stick.x) > StickThreshold)
        return stick.x > 0 ? Right : Left;
    if (std::abs(stick.y) > StickThreshold)
        return stick.y > 0 ? Up : Down;
    return Undefined;
}

} // namespace

UINavigationAction NavigationReader::Read() {
    // Resting both sticks restores the long wait for the next hold, though a cooldown already
    // running still has to end.
    if (GamepadInput::StickAxesLeft() == Vec2{} && GamepadInput::StickAxesRight() == Vec2{})
        _stickCooldownValue = FirstRepeatSeconds;
    if (_stickCooldown > 0)
        _stickCooldown -= Time::delta();

    for (const auto& [key, action] : KeyActions) {
        if (GamepadInput::GetKeyDown(key))
            return action;
    }
    return _stickCooldown > 0 ? Undefined : ReadSticks();
}

UINavigationAction NavigationReader::ReadSticks() {
    UINavigationAction action = ActionOf(GamepadInput::StickAxesLeft());
    if (action == Undefined)
        action = ActionOf(GamepadInput::StickAxesRight());
    if (action != Undefined) {
        _stickCooldown = _stickCooldownValue;
        // A held stick waits 0.6, 0.36, 0.216, about 0.13 and then about 0.078 seconds; that last
        // value is below FastRepeatSeconds, so the shrinking stops there.
        if (_stickCooldownValue > FastRepeatSeconds)
            _stickCooldownValue *= RepeatSpeedUp;
    }
    return action;
}

} // namespace quillrun
