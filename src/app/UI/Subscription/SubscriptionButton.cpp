/*
 * Runs the idle motion of a button as a looping routine and swaps it for press feedback while a
 * finger is down. Enabling the node calls `ResetContent`, which restores the resting look and
 * starts `Bounce`; a press stops the routine and shrinks the content, and the release restores the
 * look and starts it again. The routine and the pointer handlers write the same scale and hand
 * alpha, so the routine is stopped before the handlers take over.
 */
#include "app/UI/Subscription/SubscriptionButton.h"

#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "engine/UI/CanvasGroup.h"
#include "helpers/Feedbacks/HapticController.h"
#include "helpers/Feedbacks/SoundController.h"
#include "helpers/Settings/GameSettings.h"

#include <algorithm>

namespace quillrun {
namespace {

constexpr float RestSeconds = 0.6f;
constexpr float PressedScale = 0.95f;
constexpr float ScaleStep = 0.01f;
constexpr float StepSeconds = 0.01f;
constexpr float FadeStep = 0.1f;
constexpr int Beats = 2;

CanvasGroup& GroupOf(Node& node) {
    if (CanvasGroup* group = node.Get<CanvasGroup>())
        return *group;
    return node.Add<CanvasGroup>();
}

} // namespace

SubscriptionButton::SubscriptionButton(ButtonExt& button, float animationDelay, Parts parts)
    : _button(button), _parts(std::move(parts)), _animationDelay(animationDelay) {
    // The press sounds and shakes here rather than in the button.
    button.setPlayAudioClipOnPress(false);
}

void SubscriptionButton::WhenDisabled() {
    _bounceRoutine.Stop();
    ScaleContent(1);
}

void SubscriptionButton::Disable() {
    _bounceRoutine.Stop();
    ScaleContent(1);
    SetHandAlpha(0);
    setState(ButtonState::Disabled);
}

void SubscriptionButton::setState(ButtonState state) {
    _state = state;
    _button->setAvailable(state == ButtonState::Normal);
}

void SubscriptionButton::setSelected(bool selected) {
    if (_parts.imgSelected)
        _parts.imgSelected->SetActive(selected);
}

// Resetting also brings the state back to Normal, so a disabled button takes presses again once
// its node is enabled.
void SubscriptionButton::ResetContent(bool full) {
    if (full)
        setSelected(false);
    _bounceRoutine.Stop();
    _pressed = _highlighted = false;
    ScaleContent(1);
    SetHandAlpha(0);
    setState(ButtonState::Normal);
    if (_parts.animated && node().active())
        _bounceRoutine = Run(Bounce());
}

void SubscriptionButton::OnPointerDown(const PointerEvent&) {
    if (_state == ButtonState::Disabled)
        return;
    _bounceRoutine.Stop();
    _pressed = _highlighted = true;
    SetHandAlpha(0);
    HapticController::Instance().Play(HapticPattern::Medium);
    SoundController::Instance().PlayAudioClip(_parts.sound ? _parts.sound : GameSettings::soundButtonDown());
    ScaleContent(PressedScale);
}

void SubscriptionButton::OnPointerUp(const PointerEvent&) {
    if (_pressed)
        ResetContent(false);
}

// `_pressed` stays set, so a release that arrives later still resets the button and restarts the
// beckoning.
void SubscriptionButton::OnPointerExit(const PointerEvent&) {
    if (!_highlighted)
        return;
    _highlighted = false;
    ScaleContent(1);
}

void SubscriptionButton::ScaleContent(float scale) {
    _button->content().setScale(scale);
    if (_parts.hand)
        _parts.hand->setScale(scale);
}

void SubscriptionButton::SetHandAlpha(float alpha) {
    if (_parts.hand)
        GroupOf(*_parts.hand).setAlpha(alpha);
}

// From 0 to 1 this sets 0, 0.1, 0.2 and so on, waiting `_animationDelay` after each. Tenths don't
// add up exactly in floating point, so the end value is set separately.
Routine SubscriptionButton::FadeHand(float from, float to) {
    const float step = to > from ? FadeStep : -FadeStep;
    for (float alpha = from; step > 0 ? alpha < to : alpha > to; alpha += step) {
        SetHandAlpha(std::clamp(alpha, 0.0f, 1.0f));
        co_await Seconds(_animationDelay);
    }
    SetHandAlpha(to);
}

Routine SubscriptionButton::Bounce() {
    while (true) {
        co_await Seconds(RestSeconds);
        if (_parts.hand)
            co_await FadeHand(0, 1);
        for (int beat = 0; beat < Beats; ++beat) {
            // From 1 to 0.95 in steps of 0.01 takes about five steps of a hundredth of a second,
            // and growing back takes as long.
            for (float scale = 1; scale > PressedScale; scale -= ScaleStep) {
                ScaleContent(scale);
                co_await Seconds(StepSeconds);
            }
            for (float scale = PressedScale; scale < 1; scale += ScaleStep) {
                ScaleContent(scale);
                co_await Seconds(StepSeconds);
            }
            // The last step of the loop is still below 1, so full size is set here.
            ScaleContent(1);
            co_await Seconds(2 * _animationDelay);
        }
        if (_parts.hand)
            co_await FadeHand(1, 0);
    }
}

} // namespace quillrun
