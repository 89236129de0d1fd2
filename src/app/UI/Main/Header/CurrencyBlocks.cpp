/*
 * Keeps each currency's label in step with the player's data. The base class listens and writes
 * the text, while the subclasses supply only the amount and the signal that announces a change.
 */
#include "app/UI/Main/Header/CurrencyBlocks.h"

#include "app/Data/DataManager.h"
#include "app/UI/Hud/CoinsMultiplier.h"
#include "app/UI/Main/Header/BlockHeaderController.h"

namespace quillrun {

void CurrencyBlock::WhenEnabled() {
    Listen(onChanged(), &CurrencyBlock::UpdateValue);
    // The signal reports only later changes, so the present amount is written at once.
    UpdateValue();
}

void CurrencyBlock::UpdateValue() const {
    _lblValue->setText(_cutValue ? BlockHeaderController::ConvertValue(amount()).text()
                                 : std::to_string(amount()));
}

void BlockCoinsController::WhenEnabled() {
    CurrencyBlock::WhenEnabled();
    Listen(CoinsMultiplier::OnCoinsMultiplierChanged, &BlockCoinsController::UpdateBadge);
    // A multiplier of 1 hides the badge until the signal brings a higher one.
    UpdateBadge(1);
}

void BlockCoinsController::UpdateBadge(int multiplier) const {
    _imgBadge->node().SetActive(_showBadge && multiplier > 1);
    // Every value but 2 gets the times-three picture, which is harmless at 1, where the badge is
    // hidden.
    _imgBadge->setSprite(Sprite::Named(multiplier == 2 ? "ui/header/times-two" : "ui/header/times-three"));
}

int BlockCoinsController::amount() const {
    return DataManager::Instance().coinsCount();
}

const ClassSignal<>& BlockCoinsController::onChanged() const {
    return DataManager::OnCoinsChanged;
}

int BlockShieldController::amount() const {
    return DataManager::Instance().shieldsCount();
}

const ClassSignal<>& BlockShieldController::onChanged() const {
    return DataManager::OnShieldsChanged;
}

int BlockSkipitsController::amount() const {
    return DataManager::Instance().skipitsCount();
}

const ClassSignal<>& BlockSkipitsController::onChanged() const {
    return DataManager::OnSkipitsChanged;
}

} // namespace quillrun
