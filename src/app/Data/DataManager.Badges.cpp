/*
 * Decides which powerups, masks, events and shop items deserve a "new" badge and keeps a queue for
 * each kind. The Update methods offer a freshly calculated list to the queue, which drops what is
 * already seen or waiting, and then notify the listeners even if nothing was added.
 */
#include "app/Data/DataManager.h"

#include "app/Data/CardUpgrade.h"
#include "app/Data/DataAccess.h"
#include "app/Offers/OffersController.h"
#include "app/Offers/OffersSettings.h"

namespace quillrun {

using namespace data_access;

std::vector<PowerupType> DataManager::CalculateHighlightedPowerups() const {
    std::vector<PowerupType> due;
    for (int type = 0; type < static_cast<int>(PowerupType::Count); ++type) {
        const PowerupState* state = Progress().FindPowerupState(static_cast<PowerupType>(type));
        // A powerup without a saved state is passed over.
        if (state && IsReadyToUpgrade(*state, _powerupsUpgradeData))
            due.push_back(state->type);
    }
    return due;
}

void DataManager::UpdatePowerupsToVisit() {
    _powerupBadges.Offer(CalculateHighlightedPowerups());
    OnPowerupsToVisitUpdated.Raise();
}

std::vector<int> DataManager::CalculateHighlightedMasks() const {
    std::vector<int> due;
    for (const MaskState& state : Progress().masks) {
        // Enough cards alone do not light the badge; the mask must be purchased as well.
        if (IsReadyToUpgrade(state, _masksUpgradeData) && IsMaskPurchased(state.id))
            due.push_back(state.id);
    }
    return due;
}

void DataManager::UpdateMasksToVisit() {
    _maskBadges.Offer(CalculateHighlightedMasks());
    OnMasksToVisitUpdated.Raise();
}

void DataManager::UpdateEventsToVisit() {
    UpdateEventAttempts();
    // Takes the badge from events that are no longer due. The other queues keep an item until it
    // is visited. What was seen stays marked, so the offer below does not bring it back.
    _eventBadges.Withdraw();
    _eventBadges.Offer(CalculateHighlightedEvents());
    OnEventsToVisitUpdated.Raise();
}

void DataManager::VisitEvent(GameState eventId) {
    // Marks the event as seen even if it was not waiting, but listeners hear of it only when the
    // queue has changed.
    if (_eventBadges.Visit(eventId))
        OnEventsToVisitUpdated.Raise();
}

void DataManager::VisitAllEvents() {
    _eventBadges.VisitAll();
    OnEventsToVisitUpdated.Raise();
}

std::vector<CellShopType> DataManager::CalculateHighlightedShopItems() const {
    using enum CellShopType;
    const OffersController& offers = OffersController::Instance();
    // The order here is the order in which newly due items join the queue.
    return DueItems<CellShopType>({
        {PiggyBank, piggyCoins() > piggyCoinsMax()},
        {IdleIncome, isIdleMaxTime()},
        {SpecialOffer, localOfferEnabled()},
        {BundleOfferAllStages,
         !tutorialComplete() && offers.IsOfferAvailableForShop(OfferName::UnlockStages)},
        {BundleOfferBoosters, offers.IsOfferAvailableForShop(OfferName::BoostersPacks)},
        {FreeCoins, dailyVideoCoinsAvailable()},
        {FreeShield, dailyVideoShieldAvailable()},
        {FreeBooster, dailyVideoBoosterAvailable()},
    });
}

void DataManager::UpdateShopItemsToVisit() {
    _shopBadges.Offer(CalculateHighlightedShopItems());
    OnShopItemsToVisitUpdated.Raise();
}

void DataManager::VisitAllShopItems() {
    _shopBadges.VisitAll();
    OnShopItemsToVisitUpdated.Raise();
}

} // namespace quillrun
