/*
 * Shows the energy count and the wait for the next unit. UpdateContent reads both from
 * DataManager, and EveryFrame runs the wait down locally, coming back to UpdateContent once it
 * reaches zero.
 */
#include "app/UI/Main/Header/BlockEnergyController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Countdown.h"

#include <cmath>

namespace quillrun {

void BlockEnergyController::WhenEnabled() {
    Listen(DataManager::OnEnergyChanged, &BlockEnergyController::UpdateContent);
    UpdateContent();
}

void BlockEnergyController::WhenFocusChanges(bool focused) {
    // The local wait only sums frame times, so it is read afresh when focus returns.
    if (focused)
        _timeToNextEnergy = DataManager::Instance().timeToNextEnergy();
}

void BlockEnergyController::EveryFrame() {
    // At full energy the countdown is hidden and no wait runs.
    if (_full)
        return;
    _timeToNextEnergy -= Time::delta();
    if (_timeToNextEnergy <= 0)
        UpdateContent();
    _view.nextEnergy->Show(static_cast<int>(std::lrint(_timeToNextEnergy)));
}

void BlockEnergyController::UpdateContent() {
    DataManager& data = DataManager::Instance();
    const int energy = data.UpdateEnergyCount();
    _full = energy >= data.energyMaxValue();
    _view.lblEnergyValue->setText(std::to_string(energy));
    _view.lblMax->SetActive(_full);
    _view.nextEnergy->node().SetActive(!_full);
    if (_full)
        return;
    _timeToNextEnergy = data.timeToNextEnergy();
    _view.nextEnergy->Show(static_cast<int>(_timeToNextEnergy));
}

} // namespace quillrun
