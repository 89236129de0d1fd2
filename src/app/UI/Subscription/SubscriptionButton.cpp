#include "app/UI/Subscription/SubscriptionButton.h"

#include "app/UI/Kit/Buttons/ButtonExt.h"

namespace quillrun {
namespace {

constexpr float RestSeconds = 0.6f;
constexpr float SmallestScale = 0.95f;
constexpr float ScaleStep = 0.01f;
constexpr float StepSeconds = 0.01f;

} // namespace

SubscriptionButton::SubscriptionButton(ButtonExt& button, float animationDelay)
    : _button(button), _animationDelay(animationDelay) {}

void SubscriptionButton::WhenEnabled() {
    _bounceRoutine = Run(Bounce());
}

void SubscriptionButton::WhenDisabled() {
    _bounceRoutine.Stop();
    _button->content().setScale(1);
}

void SubscriptionButton::Disable() {
    _bounceRoutine.Stop();
    _button->content().setScale(1);
    _button->setAvailable(false);
}

Routine SubscriptionButton::Bounce() {
    Node& content = _button->content();
    while (true) {
        co_await Seconds(RestSeconds);
        for (int beat = 0; beat < 2; ++beat) {
            for (float scale = 1; scale > SmallestScale; scale -= ScaleStep) {
                content.setScale(scale);
                co_await Seconds(StepSeconds);
            }
            for (float scale = SmallestScale; scale < 1; scale += ScaleStep) {
                content.setScale(scale);
                co_await Seconds(StepSeconds);
            }
            content.setScale(1);
            co_await Seconds(2 * _animationDelay);
        }
    }
}

} // namespace quillrun
