/*
 * Carries the revive offer from its setup to the callback. PrepareToShow reads the price and the
 * revives left and chooses between the free tutorial screen and the paid one; after that
 * EveryFrame runs the timeout down. Buttons that end the offer store their result before calling
 * Close, because PrepareToHide picks the animation and sound by it and AfterHideAction hands it
 * on. Buying a shield leaves the offer open.
 */
#include "app/UI/Hud/SaveGameController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Effects/BorderedLabelController.h"
#include "app/UI/Kit/ProgressBar.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/Time/Time.h"
#include "engine/UI/AnimationTriggers.h"
#include "helpers/Feedbacks/SoundController.h"

namespace quillrun {

namespace {

constexpr int CoinsTab = 2;

} // namespace

std::string SaveGameController::result() const {
    // Indexed by the enum's value, so the order must match that of SaveGameResult.
    constexpr std::array Names{"close", "save", "replay"};
    return Names[static_cast<std::size_t>(_closeResult)];
}

void SaveGameController::WhenCreated() {
    _view.close->OnClick(*this, &SaveGameController::BtnClosePressed);
    _view.save->OnClick(*this, &SaveGameController::BtnSaveCoinsPressed);
    _view.replay->OnClick(*this, &SaveGameController::BtnReplayPressed);
    _view.buyShield->OnClick(*this, &SaveGameController::BtnBuyShieldPressed);
}

void SaveGameController::PrepareToShow() {
    DefaultPopupController::PrepareToShow();
    const DataManager& data = DataManager::Instance();
    const GameStateController& shell = GameStateController::Instance();
    const bool paid = data.tutorialComplete();
    _screenType = paid ? ScreenType::CoinsOnly : ScreenType::Tutorial;
    _timeout = DataManager::reviveTimeout();
    _reviveCost = data.ReviveCost(shell.gameState());
    _revivesRest = data.RevivesRest(shell.gameState());

    _view.animationMan->SetTrigger("idle");
    _view.blockRevivesCount->SetActive(paid);
    _view.lblRevivesValue->setText(std::to_string(_revivesRest));
    _view.replay->node().SetActive(shell.isBtnReplayEnabledSavePopup());
    _view.blockBtnShield->SetActive(paid);
    UpdateShieldButton();
    _view.save->SetCaptionLocalizableKeyAndParams(paid ? "str.revive.coins" : "str.btn.continue",
                                                  _reviveCost);
    // Hidden in the tutorial, where canBeClosedOutside also answers false.
    _view.close->node().SetActive(paid);
    // EveryFrame counts only while the bar is active, so hiding it here keeps the opening
    // animation from using up the player's time.
    _view.barTimeout->node().SetActive(false);
}

void SaveGameController::AfterShowAction() {
    _view.barTimeout->setFillAmount(1);
    // The tutorial never shows the bar and therefore never times out.
    _view.barTimeout->node().SetActive(_screenType == ScreenType::CoinsOnly);
}

void SaveGameController::EveryFrame() {
    if (!_view.barTimeout->node().activeSelf() || _coinsShop)
        return;
    _timeout -= Time::delta();
    // The bar shows the share that is left: 2 seconds of 5 fill 0.4 of it.
    _view.barTimeout->setFillAmount(_timeout / DataManager::reviveTimeout());
    // No result is stored here, so running out of time reports Close, as a refusal does.
    if (_timeout <= 0)
        Close();
}

void SaveGameController::PrepareToHide() {
    DefaultPopupController::PrepareToHide();
    const bool saved = _closeResult == Result::Save;
    _view.barTimeout->node().SetActive(false);
    // The count was read when the popup was prepared, so the revive being used is taken off for
    // display: 3 becomes 2.
    if (saved)
        _view.lblRevivesValue->setText(std::to_string(_revivesRest - 1));
    _view.animationMan->SetTrigger(saved ? "happy" : "sad");
    SoundController::Instance().PlayAudioClip(AudioClip::Named(saved ? "ui/revive_save" : "ui/revive_exit"));
}

void SaveGameController::AfterHideAction() {
    DefaultPopupController::AfterHideAction();
    _closeAction(_closeResult, _reviveType);
}

void SaveGameController::BtnSaveCoinsPressed() {
    const bool free = _screenType == ScreenType::Tutorial;
    // The order matters: a closed popup stops a second press from paying again, and the free case
    // is tested before Pay so that the tutorial takes no coins.
    if (closed() || (!free && !Pay(_reviveCost, "revive")))
        return;
    _closeResult = Result::Save;
    _reviveType = free ? ReviveType::Tutorial : ReviveType::Soft;
    Close();
}

void SaveGameController::BtnBuyShieldPressed() {
    DataManager& data = DataManager::Instance();
    if (closed() || !Pay(data.pwShieldCost(), "shield"))
        return;
    // Reached only once the coins are taken, so a failed payment adds no shield.
    data.ChangeShieldsCountBy(1, "before_stage", true);
    BorderedLabelController::ShowWithValue("+1 ^", *_view.blockBtnShield, _view.buyShield->node().position());
    UpdateShieldButton();
}

void SaveGameController::BtnReplayPressed() {
    if (closed())
        return;
    _closeResult = Result::Replay;
    Close();
}

bool SaveGameController::Pay(int coins, std::string_view itemId) {
    // When the change is turned down, the shop opens and the purchase is dropped; the player has
    // to press the button again after buying coins.
    if (!DataManager::Instance().ChangeCoinsCountBy(-coins, "purchase", itemId, true)) {
        _coinsShop = GameStateController::Instance().ShowShop("not_enough_coins", CoinsTab);
        return false;
    }
    GameStateController::PlayBuySound();
    return true;
}

// Runs on showing and after a purchase, since buying changes the count on display.
void SaveGameController::UpdateShieldButton() const {
    const DataManager& data = DataManager::Instance();
    _view.lblShieldsCount->setText(std::to_string(data.shieldsCount()));
    _view.buyShield->SetCaptionLocalizableKeyAndParams("str.coins.value", data.pwShieldCost());
}

} // namespace quillrun
