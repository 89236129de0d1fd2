/*
 * Shows the player's energy, counts down to the next point and sells a full refill for coins.
 * UpdateContent is the one place that reads DataManager and redraws the popup; it runs before the
 * entrance, on an energy change, on regained focus, after a refill and when the countdown runs
 * out. In between, EveryFrame only lowers its own copy of the wait, which the next UpdateContent
 * replaces.
 */
#include "app/UI/Popups/EnergyRefillController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Countdown.h"
#include "app/UI/Popups/SpendCoins.h"
#include "app/UI/Shell/GameStateController.h"
#include "helpers/Localization/TextLocalizable.h"

#include <cmath>

namespace quillrun {
namespace {

/// The panel is taller with the countdown, and makes way for the button beneath.
constexpr float RaisedY = 20;

} // namespace

void EnergyRefillController::WhenCreated() {
    _view.close->OnClick(*this, &EnergyRefillController::BtnClosePressed);
    _view.refill->OnClick(*this, &EnergyRefillController::BtnRefillEnergyPressed);
}

void EnergyRefillController::WhenEnabled() {
    Listen(DataManager::OnEnergyChanged, &EnergyRefillController::UpdateContent);
}

void EnergyRefillController::WhenFocusChanges(bool focused) {
    if (focused)
        UpdateContent();
}

void EnergyRefillController::EveryFrame() {
    // The flag starts out true, so nothing counts down until UpdateContent has read the real
    // values.
    if (_full)
        return;
    _timeToNextEnergy -= Time::delta();
    if (_timeToNextEnergy <= 0)
        UpdateContent();
    // Rounds to the nearest whole number, so 12.6 left shows as 13.
    _view.nextEnergyIn->Show(static_cast<int>(std::nearbyint(_timeToNextEnergy)));
}

void EnergyRefillController::PrepareToShow() {
    UpdateContent();
    DefaultPopupController::PrepareToShow();
}

void EnergyRefillController::BtnRefillEnergyPressed() {
    // On false the press ends here, before any energy is added.
    if (!SpendCoinsOrShowShop(DataManager::energyRefillCost(), "energy.refill"))
        return;
    DataManager& data = DataManager::Instance();
    // Adds only the shortfall: with a maximum of 5 and a current count of 2, the change is 3.
    data.ChangeEnergyCountBy(data.energyMaxValue() - data.UpdateEnergyCount(), "refill", true);
    GameStateController::PlayBuySound();
    Instantiate(node(), EnergyRefillEffectTemplate).setPosition(_view.energyPicture->position());
    UpdateContent();
    GameStateController::Instance().UpdateActiveButton();
}

void EnergyRefillController::UpdateContent() {
    DataManager& data = DataManager::Instance();
    const int energy = data.UpdateEnergyCount();
    _full = energy >= data.energyMaxValue();
    _timeToNextEnergy = data.timeToNextEnergy();

    _view.energyCount->setText(std::to_string(energy));
    _view.description->SetParams(data.energyMaxValue());
    _view.nextEnergyIn->Show(static_cast<int>(_timeToNextEnergy));
    _view.nextEnergyBlock->SetActive(!_full);
    _popupContent->setAnchoredY(_full ? 0 : RaisedY);
    _view.refill->setAvailable(!_full);
    _view.refill->SetCaptionLocalizableKeyAndParams(_full ? "str.btn.upgrade.max" : "str.btn.refill",
                                                    DataManager::energyRefillCost());
}

} // namespace quillrun
