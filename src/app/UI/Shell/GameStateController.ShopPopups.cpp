#include "app/UI/Shell/GameStateController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Rewards/PopupIdleIncomeController.h"
#include "app/UI/Rewards/PopupNoCoinsController.h"
#include "app/UI/Rewards/PopupPiggyBankController.h"
#include "app/UI/Rewards/SpecialOfferController.h"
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

/// The single-product offer has no view in this edition, and nothing is sold, so it opens nothing.
Ref<Node> GameStateController::ShowOfferPopup(Reason /*reason*/, ProductId /*productId*/,
                                              int /*discountLevel*/) {
    return nullptr;
}

Ref<Node> GameStateController::ShowOfferPopupByName(std::string_view offerName, std::string_view placement,
                                                    Reason reason) {
    return _bundleOfferPopup = InstantiatePopup(PopupOfferTemplate, reason, offerName, placement);
}

/// The game shows no adverts, so there is nothing to remove.
Ref<Node> GameStateController::ShowRemoveAdsPopup(Reason /*reason*/) {
    return nullptr;
}

} // namespace quillrun
