/*
 * Shows the shop in its several forms: the popup at each tab, bundle offers, the panel, the masks,
 * the older strip and single blocks. Set-ups enter the game, put offers into the wanted state and
 * only then create what is to be seen. Popups go through GameStateController or the shell, while
 * the panel, masks and strip are instantiated directly. State written too late would miss the
 * moment when the interface is built.
 */
#include "app/Offers/OffersController.h"
#include "app/Offers/OffersSettings.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Shell/GameStateController.h"
#include "app/UI/Shop/PopupShopController.h"
#include "app/UI/Shop/ShopBlocks.h"
#include "app/UI/Shop/ShopMasksController.h"
#include "app/UI/Shop/ShopPanelController.h"
#include "app/UI/Shop/SubScreenShopController.h"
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
    // The set-up keeps a view of the name and not its characters, so the name must live until the
    // pictures are taken. A constant does; a temporary string would not.
    return [name, step](GalleryGame& game) {
        game.Enter();
        // A reference, so the changes below reach the controller's own state and not a copy.
        OfferState& offer = *OffersController::Instance().GetOfferState(name);
        offer.stepIndex = step;
        offer.StartFirstStep();
        // Takes an hour off the start time that the state already holds, so it has to come after
        // StartFirstStep.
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
         // The offer is started before the popup is created, so that its cell is there to scroll
         // to.
         OffersController::Instance().GetOfferState(OfferName::BoostersPacks)->StartFirstStep();
         const Ref<Node> popup = GameStateController::InstantiatePopup(PopupShopTemplate, "gallery", 0);
         // Gives the popup a second to settle before an offset is worked out from it.
         game.Do("wait 1");
         const PopupShopController& shop = *popup->Get<PopupShopController>();
         // Writes the offset straight into the scrolled content, which brings the bundle's cell
         // into view without a drag.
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
         // The panel's tab numbers differ from the popup's: the coins entry asks for 3 here, but
         // for 2 in Shop.
         Instantiate(ShopPanelTemplate).ActivateTab(3);
     }},
    {"shop-masks",
     [](GalleryGame& game) {
         game.Enter();
         Instantiate(ShopMasksTemplate);
     }},
    // The older strip, built as its own screen would build it.
    {"shop-subscreen",
     [](GalleryGame& game) {
         game.Enter();
         Instantiate(SubScreenShopTemplate).Initialize();
     }},
    // Two blocks that no screen of this edition places: a product waiting for its price, one that sells
    // nothing, and the timed offer.
    {"shop-blocks",
     [](GalleryGame& game) {
         game.Enter();
         game.data().setLocalOfferIndex(1);
         game.data().setLocalOfferTimestamp(QvTimeManager::UnixUtcNow() - 600);
         game.Open(GameState::Undefined);
         // Lives until the set-up returns, so it covers every block added below.
         const BuildScope scope;
         const auto panel = AddPanel(AddScreenFrame(Node::Create()));
         AddHeader(panel, "str.shop");
         BlockIapController& pack = BlockIapTemplate(panel, "CoinsPack");
         pack.header()->SetLocalizableKeyAndParams("str.iap.pack1.header", " ");
         pack.description()->SetLocalizableKeyAndParams("str.coins.value", game.data().rcPackOfCoinsValue(1));
         pack.setIcon(Sprite::Named("shop/items/coins-1"));
         // Ties the button to a product, whose price it shows once known; the block below passes a
         // fixed label instead.
         pack.UpdateButtonBuyWithProductId(ProductId::CoinsPack1);
         BlockIapController& owned = BlockIapTemplate(panel, "DoubleCoins");
         owned.header()->SetLocalizableKeyAndParams("str.iap.doubleCoins.header", " ");
         owned.description()->SetLocalizableKeyAndParams("str.iap.doubleCoins.description", 0);
         owned.setBigDescription(false);
         owned.setIcon(Sprite::Named("shop/items/double-coins"));
         owned.UpdateButtonBuyWithLocalizableKey("str.btn.purchased", true);
         // Takes only the panel, so the offer's index and start time are written at the top of
         // this set-up.
         BlockOfferTemplate(panel);
     }},
};

} // namespace
} // namespace quillrun
