/*
 * Opens each subscription screen and payment popup over an entered game. Two small factories, one
 * for screens and one for popups, turn a table row into a set-up, so adding a picture takes one
 * more row.
 */
#include "app/UI/Shell/GameStateController.h"
#include "app/UI/Subscription/PaymentPopups.h"
#include "app/UI/Subscription/SubscriptionNewController.h"
#include "engine/Scene/Instantiate.h"
#include "tools/gallery/Gallery.h"

namespace quillrun {
namespace {

auto Subscription(SubscriptionScreen screen) {
    return [screen](GalleryGame& game) {
        game.Enter();
        Instantiate(SubscriptionNewTemplate)
            .StartAtScreen(screen, SubscriptionPurchasePlacement::ApplicationShop, "gallery");
    };
}

// A template, since each popup's builder may have a type of its own.
template <class Template>
auto Popup(Template& build) {
    // Holds a reference to the builder itself and not to the parameter, so it stays valid after
    // Popup returns. The builder must still exist when the pictures are taken.
    return [&build](GalleryGame& game) {
        game.Enter();
        GameStateController::InstantiatePopup(build, "gallery");
    };
}

// The row's name goes into the picture's file name, while the enumerator decides the screen: the
// premium picture comes from NoSubscription.
const GalleryArea SubscriptionArea{
    {"subscription-onboarding", Subscription(SubscriptionScreen::Onboarding)},
    {"subscription-start", Subscription(SubscriptionScreen::StartSubscription)},
    {"subscription-plans", Subscription(SubscriptionScreen::InGameSubscription)},
    {"subscription-premium", Subscription(SubscriptionScreen::NoSubscription)},
    {"payment-renew", Popup(RenewSubscriptionPopupTemplate)},
    {"payment-confirmation", Popup(PaymentConfirmationPopupTemplate)},
    {"payment-information", Popup(PurchaseInformationPopupTemplate)},
    {"payment-email", Popup(EmailAskPopupTemplate)},
    {"payment-wait", Popup(WaitPopupTemplate)},
};

} // namespace
} // namespace quillrun
