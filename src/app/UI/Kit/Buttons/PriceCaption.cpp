/*
 * Switches a button between a price, a wait and an owned state. `_hasPrice` joins them: while it
 * is set, AnimateDots leaves the caption alone.
 */
#include "app/UI/Kit/Buttons/PriceCaption.h"

#include "app/UI/Kit/Buttons/ButtonExt.h"

namespace quillrun {
namespace {

constexpr float StepsPerSecond = 3;
constexpr float StepCount = 4;

} // namespace

void PriceCaption::Show(ButtonExt& button, const std::optional<std::string>& price) {
    // An empty string counts as no price.
    _hasPrice = price && !price->empty();
    button.setAvailable(_hasPrice);
    button.setCaptionLocalizableKey({});
    button.label()->setText(_hasPrice ? *price : dots());
}

void PriceCaption::ShowPurchased(ButtonExt& button) {
    // Set although no price is shown, or the dots would overwrite the caption.
    _hasPrice = true;
    button.setAvailable(false);
    button.setCaptionLocalizableKey("str.btn.purchased");
}

void PriceCaption::AnimateDots(ButtonExt& button) {
    if (_hasPrice)
        return;
    // Wraps within 0 to 4; the whole part, 0 to 3, is the number of dots.
    _timeValue = std::fmod(_timeValue + Time::delta() * StepsPerSecond, StepCount);
    button.label()->setText(dots());
}

std::string PriceCaption::dots() const {
    return std::string(static_cast<std::size_t>(_timeValue), '.');
}

} // namespace quillrun
