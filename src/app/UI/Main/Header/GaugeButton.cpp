/*
 * Turns a value and its maximum into the gauge's fill, colour and badge.
 */
#include "app/UI/Main/Header/GaugeButton.h"

#include "helpers/Settings/GameSettings.h"

namespace quillrun {

float GaugeButton::Share(int value, int maximum) {
    // Fullness is tested first, so a maximum of 0 never divides: 0 of 0 gives 1, and 30 of 120
    // gives 0.25.
    return value >= maximum ? 1 : value <= 0 ? 0 : static_cast<float>(value) / static_cast<float>(maximum);
}

void GaugeButton::Show(int value, int maximum) const {
    const float fill = Share(value, maximum);
    _view.imgFillLevel->setFillAmount(fill);
    _view.imgDecoration->setColor(fill > 0 ? GameSettings::legendaryColor() : GameSettings::greenColor());
    _view.button->setBadgeValue(value >= maximum ? -1 : 0);
}

} // namespace quillrun
