/*
 * Draws the fill of the piggy bank and pays it out on a press. PrepareToShow runs UpdateContent,
 * which caches whether the bank is full and picks the blocks to show; Show then uses that cached
 * answer for the sparkles. The press does not rely on the cache and asks full() again.
 */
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

// The number of coins in the flight, whatever the bank holds.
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

// The limit counts as at least 1, so an empty bank with a limit of zero is not full.
bool PopupPiggyBankController::full() const {
    const DataManager& data = DataManager::Instance();
    return data.piggyCoins() >= std::max(data.piggyCoinsMax(), 1);
}

void PopupPiggyBankController::UpdateContent() {
    const DataManager& data = DataManager::Instance();
    _isFull = full();
    // A full bank gets exactly 1, so coins beyond the limit cannot push the fill past the end.
    // Below that, 250 of 1000 coins give 0.25, and the bar reads "25.0".
    const float fill = _isFull ? 1.f
                               : static_cast<float>(data.piggyCoins()) /
                                     static_cast<float>(std::max(data.piggyCoinsMax(), 1));
    _view.iconFill->setFillAmount(fill);
    _view.bar->setFillAmount(fill);
    _view.bar->SetParams({fmt::format("{:.1f}", fill * 100)});
    // The collect blocks and the progress block exclude each other, so one of the two sets is
    // always hidden.
    _view.collectBlock->SetActive(_isFull);
    _view.collectButtonBlock->SetActive(_isFull);
    _view.progressBlock->SetActive(!_isFull);
}

/// Pays only a bank that is full now, and only once: a second press, or one after the bank has been
/// emptied elsewhere, does nothing.
void PopupPiggyBankController::BtnCollectPressed() {
    if (closed() || !full())
        return;
    GameStateController& shell = GameStateController::Instance();
    DataManager::Instance().ClaimPiggyBank("reward", "piggy_bank");
    GameStateController::PlayBuySound();
    shell.AnimateRewardAddition(RewardType::Coins, _view.value->node().position(), FlyingCoins);
    Close();
}

} // namespace quillrun
