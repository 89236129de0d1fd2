#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Scene/Component.h"
#include "engine/UI/PointerHandler.h"

namespace quillrun {

class ButtonExt;

/// Makes a purchase button of the subscription screen beckon while nobody touches it: now and then a hand
/// fades in beside it, the content shrinks a little and grows back twice, and the hand fades out again.
/// It sits on the button's own node and takes over the feel of its press.
class SubscriptionButton final : public Component, public PointerHandler {
public:
    enum class ButtonState { Normal, Disabled };

    struct Parts {
        /// Shrinks with the content, and is hidden between beckonings.
        Ref<Node> hand;
        /// Shown while the button is the chosen one.
        Ref<Node> imgSelected;
        bool animated = true;
        AudioClip sound;
    };

    SubscriptionButton(ButtonExt& button, float animationDelay, Parts parts);

    /// Stops the beckoning; the button takes no more presses.
    void Disable();
    /// Back to rest: the scale, the hidden hand and the press, and the selection too when `full`.
    void ResetContent(bool full);
    void setSelected(bool selected);
    ButtonState state() const { return _state; }
    void setState(ButtonState state);
    bool beckoning() const { return _bounceRoutine.running(); }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

private:
    void WhenEnabled() override { ResetContent(false); }
    void WhenDisabled() override;
    Routine Bounce();
    Routine FadeHand(float from, float to);
    void ScaleContent(float scale);
    void SetHandAlpha(float alpha);

    Ref<ButtonExt> _button;
    Parts _parts;
    ButtonState _state = ButtonState::Normal;
    bool _highlighted = false;
    bool _pressed = false;
    Job _bounceRoutine;
    float _animationDelay;
};

} // namespace quillrun
