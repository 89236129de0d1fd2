#include "app/Offers/OffersController.h"
#include "app/Offers/OffersSettings.h"
#include "app/UI/Shell/GameStateController.h"
#include "app/UI/Shop/PopupShopController.h"
#include "app/UI/Shop/ShopMasksController.h"
#include "app/UI/Shop/ShopPanelController.h"
#include "engine/Scene/Instantiate.h"
#include "engine/UI/ScrollView.h"
#include "helpers/TimeManager/QvTimeManager.h"
#include "tools/gallery/Gallery.h"

namespace quillrun {
namespace {

/// Opens the shop at a tab, or at what waits to be seen for a negative one.
auto Shop(int tab) {
    return [tab](GalleryGame& game) {
        game.Enter();
        GameStateController::InstantiatePopup(PopupShopTemplate, "gallery", tab);
    };
}

/// A bundle offer at one of its steps, begun an hour ago.
auto Offer(std::string_view name, int step) {
    return [name, step](GalleryGame& game) {
        game.Enter();
        OfferState& offer = *OffersController::Instance().GetOfferState(name);
        offer.stepIndex = step;
        offer.StartFirstStep();
        offer.startTimestamp -= 3600;
        game.shell().ShowOfferPopupByName(name, "gallery", "gallery");
    };
}

const GalleryArea ShopArea{
    {"shop-offers", Shop(0)},
    {"shop-skipits", Shop(1)},
    {"shop-coins", Shop(2)},
    {"shop-shields", Shop(3)},
    {"shop-boosters", Shop(4)},
    {"offer-boosters-start", Offer(OfferName::BoostersPacks, 0)},
    {"offer-boosters-sale", Offer(OfferName::BoostersPacks, 2)},
    {"offer-masks", Offer(OfferName::UnlockMasks, 1)},
    {"shop-bundle",
     [](GalleryGame& game) {
         game.Enter();
         OffersController::Instance().GetOfferState(OfferName::BoostersPacks)->StartFirstStep();
         const Ref<Node> popup = GameStateController::InstantiatePopup(PopupShopTemplate, "gallery", 0);
         game.Do("wait 1");
         const PopupShopController& shop = *popup->Get<PopupShopController>();
         popup->GetInChildren<ScrollView>()->content().setAnchoredX(
             shop.CalculateContentOffsetX(CellShopType::BundleOfferBoosters, true));
     }},
    {"shop-panel",
     [](GalleryGame& game) {
         game.Enter();
         game.data().setLocalOfferIndex(1);
         game.data().setLocalOfferTimestamp(QvTimeManager::UnixUtcNow() - 600);
         Instantiate(ShopPanelTemplate);
     }},
    {"shop-panel-coins",
     [](GalleryGame& game) {
         game.Enter();
         Instantiate(ShopPanelTemplate).ActivateTab(3);
     }},
    {"shop-masks",
     [](GalleryGame& game) {
         game.Enter();
         Instantiate(ShopMasksTemplate);
     }},
};

} // namespace
} // namespace quillrun
