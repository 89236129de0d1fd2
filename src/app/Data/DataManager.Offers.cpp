/*
 * Keeps the rotating local offer, the sales of products and masks, the promo links and the details
 * of the subscription. The local offer rests on a saved turn and start time: UpdateLocalOfferState
 * brings them up to date, and its contents, remaining time and enabled state are derived from
 * them. A promo begins with OpenPromoFetchUrl and is settled by ProcessPromoFetching, which ends
 * by granting a chest and opening it.
 */
#include "app/Data/DataManager.h"

#include "app/Data/DataAccess.h"
#include "app/Data/LocalOffer.h"
#include "app/Data/Timers.h"
#include "app/IAppShell.h"
#include "engine/Storage/Preferences.h"
#include "engine/Text/Utf8.h"
#include "helpers/FirebaseAnalytics/FirebasePlacement.h"
#include "helpers/PromoFetch/PromoFetchManager.h"
#include "helpers/StoreManager/StoreManager.h"

namespace quillrun {

using namespace data_access;

namespace {

// The stored timestamp is found by this key, so under another key the old value would no longer be
// read.
constexpr std::string_view SubscriptionShownKey = "zemra.ksss";
/// The time that the browser gets to come to the front.
constexpr float SecondsToLeaveForPromo = 1;

} // namespace

// Turn and start are read and written as a pair, because a new turn with an old start would put
// the offer in the wrong window. The saved index is this turn.
void DataManager::UpdateLocalOfferState() {
    const LocalOfferSchedule schedule =
        LocalOfferSchedule{localOfferIndex(), localOfferTimestamp()}.CaughtUp(Now());
    setLocalOfferIndex(schedule.turn);
    setLocalOfferTimestamp(schedule.start);
}

// An offer is on from its start until its time runs out, unless the player's save marks that very
// start as disabled.
bool DataManager::localOfferEnabled() const {
    const int start = localOfferTimestamp();
    return start != Save().disabledLocalOffer && start <= Now() && OfferTimeRest() > 0;
}

// Measures from now to the end, hence the order of the arguments. With a start of 1000, a limit of
// 600 and the time at 1300, 300 seconds are left.
float DataManager::OfferTimeRest() const {
    const int end = SaturatingAdd(localOfferTimestamp(), LocalOfferSchedule::TimeLimit);
    return static_cast<float>(SecondsSince(Now(), end));
}

// Remembers the start time instead of a flag, so the next offer, which has another start, is
// enabled without anything being reset.
void DataManager::DisableLocalOffer() {
    Save().disabledLocalOffer = localOfferTimestamp();
    OnLocalOfferDisabled.Raise();
}

int DataManager::localOfferIndex() const {
    return Save().localOfferIndex;
}

void DataManager::setLocalOfferIndex(int index) {
    Save().localOfferIndex = index;
}

int DataManager::localOfferTimestamp() const {
    return Save().localOfferTimestamp;
}

void DataManager::setLocalOfferTimestamp(int start) {
    Save().localOfferTimestamp = start;
}

std::string DataManager::localOfferId() const {
    return std::string(LocalOffer::AtTurn(localOfferIndex()).id);
}

ProductId DataManager::LocalOfferProdId(std::string_view offerId) {
    return LocalOffer::WithId(offerId).productId;
}

int DataManager::LocalOfferCoins(std::string_view offerId) {
    return LocalOffer::WithId(offerId).coins;
}

int DataManager::LocalOfferSpins(std::string_view offerId) {
    return LocalOffer::WithId(offerId).spins;
}

// The offer's own index, unlike localOfferIndex, which gives the saved turn.
int DataManager::LocalOfferIndex(std::string_view offerId) {
    return LocalOffer::WithId(offerId).index;
}

// The check comes first because at throws for a product that is not in the map.
int DataManager::ProductOnSaleDiscountLevel(ProductId productId) const {
    return IsProductOnSale(productId) ? _onSaleProducts.at(productId) : PurchaseOrder::NoDiscount;
}

// Relies on the order of the enum: the coin packs and the skipit packs must each stay together,
// since anything placed between the first and last of a group would count as part of it.
bool DataManager::IsProductAvailableForSale(ProductId productId) const {
    const bool coins = productId >= ProductId::CoinsPack0 && productId <= ProductId::CoinsPack5;
    const bool skipits = productId >= ProductId::SkipitsPack0 && productId <= ProductId::SkipitsPack3;
    return (coins || skipits) && IsProductOnSale(productId);
}

/// Without a store GetMaskType calls no mask purchasable, so none gets this far.
void DataManager::AddMaskOnSale(int maskId, int timestamp) {
    if (!IsMaskPurchased(maskId) && GetMaskType(maskId) == MaskType::Purchasable)
        Save().AddMaskOnSale(maskId, timestamp);
}

// A product already waiting is not added again and keeps its place in the queue.
void DataManager::AddDiscountPopupToShow(const std::string& productId) {
    if (std::ranges::count(_afterGameDiscountPopups, productId) == 0)
        _afterGameDiscountPopups.push_back(productId);
}

bool DataManager::hasPromoFetchToShow() const {
    return PromoFetchManager::Instance().hasUrlToVisit();
}

// Returns false, with touches left alone, when no link could be visited. Without a shell the visit
// still succeeds.
bool DataManager::OpenPromoFetchUrl() {
    if (!PromoFetchManager::Instance().VisitUrl())
        return false;
    if (IAppShell* shell = IAppShell::current())
        shell->DisableTouchesFor(SecondsToLeaveForPromo);
    return true;
}

// The visit is processed before the reward. ApplyPromoFetchReward does not check for a visit
// itself and grants a chest at each call, so it should run once for each visit.
void DataManager::ProcessPromoFetching(bool /*skipAds*/) {
    PromoFetchManager::Instance().ProcessVisitedUrl();
    ApplyPromoFetchReward();
}

void DataManager::ApplyPromoFetchReward() {
    PromoFetchManager::Instance().RedeemVisitedUrl();
    OnPromoFetchVisited.Raise();
    // The chest is added before the shell opens it, so the count passed along already includes it.
    // Without a shell the player still keeps the chest.
    IncrementChestsCount(1, FirebasePlacement::shop_screen, "promo_fetch");
    if (IAppShell* shell = IAppShell::current())
        shell->OpenChest("promo_fetched", "promo_fetch", chestsCount());
}

// Kept under a preference key of its own and not in a field of the save.
int DataManager::subscriptionStartShownTimestamp() const {
    return Preferences::current().GetInt(SubscriptionShownKey);
}

void DataManager::setSubscriptionStartShownTimestamp(int timestamp) {
    Preferences::current().SetInt(SubscriptionShownKey, timestamp);
}

std::optional<std::string> DataManager::manageSubscriptionUrl() const {
    return StoreManager::manageSubscriptionUrl();
}

// An absent address and a blank one both hide the entry.
bool DataManager::showManageSubscriptionInSettings() const {
    return !IsBlank(manageSubscriptionUrl().value_or(""));
}

// Without a shell no popup can be showing, so the answer is false.
bool DataManager::IsAutoAdsDisabled() const {
    const IAppShell* shell = IAppShell::current();
    return shell && shell->offerPopupShowing();
}

} // namespace quillrun
