/*
 * Turns touches, keys and sticks into gestures. Read runs down two timers each frame, lets go of a
 * finger it can no longer follow, and passes the touches through ReadTouch to Begin or Move. Arm
 * opens a new swipe window at a given point. The gamepad half keeps no state.
 */
#include "app/UI/Hud/GestureReader.h"

#include "helpers/Gamepad/GamepadInput.h"

namespace quillrun {

namespace {

/// Of a direction of length 1, so only a push very near a diagonal falls short.
constexpr float StickThreshold = 0.75f;

// Searched in this order, so when two keys go down in one frame the earlier entry wins.
constexpr std::pair<GamepadKey, Gesture> KeyGestures[] = {
    {GamepadKey::Up, Gesture::SwipeUp},       {GamepadKey::Left, Gesture::SwipeLeft},
    {GamepadKey::Right, Gesture::SwipeRight}, {GamepadKey::Down, Gesture::SwipeDown},
    {GamepadKey::L1, Gesture::DoubleTap},     {GamepadKey::L2, Gesture::DoubleTap},
    {GamepadKey::R1, Gesture::DoubleTap},     {GamepadKey::R2, Gesture::DoubleTap}};

Gesture SwipeAlong(bool horizontal, Vec2 movement) {
    if (horizontal)
        return movement.x > 0 ? Gesture::SwipeRight : Gesture::SwipeLeft;
    return movement.y > 0 ? Gesture::SwipeUp : Gesture::SwipeDown;
}

} // namespace

Gesture GestureReader::Read(std::span<const Touch> touches, float dt, const Rules& rules) {
    _swipeTimeout = std::max(_swipeTimeout - dt, 0.0f);
    _dblTouchTimeout = std::max(_dblTouchTimeout - dt, 0.0f);
    // Touches go unread while the HUD holds them off, so the finger that it follows may have been lifted
    // unseen, and the next one may even have come down under the same id.
    if (std::ranges::none_of(touches, [this](const Touch& touch) {
            return touch.fingerId == _touchId && touch.phase != TouchPhase::Began;
        }))
        _touchId = NoTouch;

    // One gesture a frame is reported, the last one. The loop still reads the remaining touches,
    // since each can change the state.
    Gesture last = Gesture::None;
    for (const Touch& touch : touches)
        if (const Gesture gesture = ReadTouch(touch, rules); gesture != Gesture::None)
            last = gesture;
    return last;
}

Gesture GestureReader::ReadTouch(const Touch& touch, const Rules& rules) {
    if (touch.phase == TouchPhase::Began)
        return _touchId == NoTouch ? Begin(touch, rules) : Gesture::None;
    if (touch.fingerId != _touchId)
        return Gesture::None;
    if (touch.phase == TouchPhase::Moved)
        return Move(touch, rules);
    // A lifted finger leaves the double tap's timer running, as the second tap is yet to come. A
    // cancelled one clears everything.
    if (touch.phase == TouchPhase::Ended)
        _touchId = NoTouch;
    else if (touch.phase == TouchPhase::Canceled)
        Reset();
    return Gesture::None;
}

Gesture GestureReader::Begin(const Touch& touch, const Rules& rules) {
    // The time runs from the first touch down, not from its lift. The second finger is not
    // followed, so it cannot go on to swipe.
    if (_dblTouchTimeout > 0 && rules.doubleTapEnabled)
        return Gesture::DoubleTap;
    _touchId = touch.fingerId;
    _dblTouchTimeout = DblTouchTime;
    Arm(touch.position);
    return Gesture::None;
}

Gesture GestureReader::Move(const Touch& touch, const Rules& rules) {
    // A slow drag never adds up to a swipe: after 0.3 seconds the measuring starts again from
    // where the finger is now.
    if (_swipeTimeout <= 0) {
        Arm(touch.position);
        return Gesture::None;
    }
    const float dx = std::abs(touch.position.x - _touchBeginPoint.x);
    const float dy = std::abs(touch.position.y - _touchBeginPoint.y);
    if (std::max(dx, dy) <= rules.threshold)
        return Gesture::None;
    _dblTouchTimeout = 0;
    Arm(touch.position);
    // The axis comes from the whole path, the sign from the latest movement: with dx = 50, dy = 20
    // and a last step of -3 across, the swipe goes left.
    return SwipeAlong(dx > dy || rules.horizontalOnly, touch.deltaPosition);
}

void GestureReader::Arm(Vec2 position) {
    _touchBeginPoint = position;
    _swipeTimeout = SwipeTime;
}

Gesture GestureReader::ReadGamepad() {
    for (const auto& [key, gesture] : KeyGestures)
        if (GamepadInput::GetKeyDown(key))
            return gesture;
    for (const Vec2 stick : {GamepadInput::StickAxesLeft(), GamepadInput::StickAxesRight()})
        if (std::max(std::abs(stick.x), std::abs(stick.y)) > StickThreshold)
            return SwipeAlong(std::abs(stick.x) > std::abs(stick.y), stick);
    return Gesture::None;
}

} // namespace quillrun
