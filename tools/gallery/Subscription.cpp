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

const GalleryArea SubscriptionArea{
    {"subscription-onboarding", Subscription(SubscriptionScreen::Onboarding)},
    {"subscription-start", Subscription(SubscriptionScreen::StartSubscription)},
    {"subscription-plans", Subscription(SubscriptionScreen::InGameSubscription)},
    {"subscription-premium", Subscription(SubscriptionScreen::NoSubscription)},
};

} // namespace
} // namespace quillrun
