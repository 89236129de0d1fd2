#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

class ButtonExt;

/// Makes a purchase button of the subscription screen beckon while nobody touches it: now and then its
/// content shrinks a little and grows back, twice.
class SubscriptionButton final : public Component {
public:
    SubscriptionButton(ButtonExt& button, float animationDelay);

    /// Stops the loop; the button takes no more presses.
    void Disable();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    Routine Bounce();

    Ref<ButtonExt> _button;
    float _animationDelay;
    Job _bounceRoutine;
};

} // namespace quillrun
