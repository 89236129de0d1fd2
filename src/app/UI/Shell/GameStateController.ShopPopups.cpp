#include "app/UI/Shell/GameStateController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Rewards/PopupIdleIncomeController.h"
#include "app/UI/Rewards/PopupNoCoinsController.h"
#include "app/UI/Rewards/PopupPiggyBankController.h"
#include "app/UI/Rewards/SpecialOfferController.h"
#include "app/UI/Shell/AwaitsScreen.h"
#include "app/UI/Shop/PopupOfferController.h"

namespace quillrun {

/// Nothing is sold in this edition, so the shop's door leads to the advice on earning coins.
Ref<Node> GameStateController::ShowShop(Reason reason, int /*tabIndex*/) {
    return InstantiatePopup(PopupNoCoinsTemplate, reason);
}

Ref<Node> GameStateController::ShowNoCoinsPopup() {
    return ShowShop("not_enough_coins", 0);
}

Ref<Node> GameStateController::ShowPiggyBank(Reason reason) {
    return InstantiatePopup(PopupPiggyBankTemplate, reason);
}

Ref<Node> GameStateController::ShowIdleIncome(Reason reason) {
    return InstantiatePopup(PopupIdleIncomeTemplate, reason);
}

Ref<Node> GameStateController::ShowLocalOffer(std::string_view placement, Reason reason) {
    DataManager& data = DataManager::Instance();
    data.UpdateLocalOfferState();
    if (!data.localOfferEnabled())
        return nullptr;
    return InstantiatePopup(SpecialOfferTemplate, reason, placement);
}

Ref<Node> GameStateController::ShowOfferPopup(Reason reason, ProductId productId, int discountLevel) {
    if (_eventOfferPopup || !DataManager::Instance().IsProductAvailableForSale(productId))
        return nullptr;
    return _eventOfferPopup = AwaitsScreen("EventOffer", reason, productId, discountLevel);
}

Ref<Node> GameStateController::ShowOfferPopupByName(std::string_view offerName, std::string_view placement,
                                                    Reason reason) {
    return _bundleOfferPopup = InstantiatePopup(PopupOfferTemplate, reason, offerName, placement);
}

Ref<Node> GameStateController::ShowRemoveAdsPopup(Reason reason) {
    return AwaitsScreen("RemoveAdsPopup", reason);
}

} // namespace quillrun
