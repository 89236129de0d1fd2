#include "app/UI/Popups/System/WhatNewPopupController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Shell/GameStateController.h"
#include "helpers/Localization/TextLocalizable.h"

namespace quillrun {

void WhatNewPopupController::WhenCreated() {
    _view.close->OnClick(*this, &WhatNewPopupController::BtnClosePressed);
}

void WhatNewPopupController::PrepareToShow() {
    if (_view.description && _settings.rewardValue > 0)
        _view.description->SetParams(_settings.rewardValue);
    SparklingPopupController::PrepareToShow();
}

void WhatNewPopupController::Hide() {
    // The base lets a popup close only once, so the gift cannot be paid twice.
    if (_settings.rewardValue > 0) {
        DataManager::Instance().ChangeCoinsCountBy(_settings.rewardValue, "reward", "news", true);
        GameStateController::PlayBuySound();
    }
    SparklingPopupController::Hide();
}

} // namespace quillrun
