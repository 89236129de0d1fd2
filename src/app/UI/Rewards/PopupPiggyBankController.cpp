#include "app/UI/Rewards/PopupPiggyBankController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Effects/StarsEffectController.h"
#include "app/UI/Kit/ProgressBar.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/UI/Image.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

constexpr int FlyingCoins = 10;

} // namespace

void PopupPiggyBankController::WhenCreated() {
    _view.close->OnClick(*this, &PopupPiggyBankController::BtnClosePressed);
    _view.collect->OnClick(*this, &PopupPiggyBankController::BtnCollectPressed);
}

void PopupPiggyBankController::PrepareToShow() {
    _view.value->SetParams(DataManager::Instance().piggyCoinsMax());
    UpdateContent();
    DefaultPopupController::PrepareToShow();
}

/// Only a full bank twinkles.
void PopupPiggyBankController::Show() {
    DefaultPopupController::Show();
    if (_isFull)
        _view.sparkles->ActivateEmitter();
}

void PopupPiggyBankController::Hide() {
    _view.sparkles->StopEmitter();
    DefaultPopupController::Hide();
}

void PopupPiggyBankController::UpdateContent() {
    const DataManager& data = DataManager::Instance();
    const int maximum = std::max(data.piggyCoinsMax(), 1);
    _isFull = data.piggyCoins() >= maximum;
    const float fill = _isFull ? 1.f : static_cast<float>(data.piggyCoins()) / static_cast<float>(maximum);
    _view.iconFill->setFillAmount(fill);
    _view.bar->setFillAmount(fill);
    _view.bar->SetParams({fmt::format("{:.1f}", fill * 100)});
    _view.collectBlock->SetActive(_isFull);
    _view.collect->node().SetActive(_isFull);
    _view.progressBlock->SetActive(!_isFull);
}

/// Pays only a full bank, and only once.
void PopupPiggyBankController::BtnCollectPressed() {
    if (closed() || !_isFull)
        return;
    GameStateController& shell = GameStateController::Instance();
    DataManager::Instance().ClaimPiggyBank("reward", "piggy_bank");
    GameStateController::PlayBuySound();
    shell.AnimateRewardAddition(RewardType::Coins, _view.value->node().position(), FlyingCoins);
    Close();
}

} // namespace quillrun
