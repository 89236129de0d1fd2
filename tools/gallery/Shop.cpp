#include "app/UI/Shell/GameStateController.h"
#include "app/UI/Shop/PopupShopController.h"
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

const GalleryArea ShopArea{
    {"shop-offers", Shop(0)},  {"shop-skipits", Shop(1)},  {"shop-coins", Shop(2)},
    {"shop-shields", Shop(3)}, {"shop-boosters", Shop(4)},
};

} // namespace
} // namespace quillrun
