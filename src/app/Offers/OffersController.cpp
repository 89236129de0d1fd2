/*
 * Joins each bundle offer's data with its timing from the tuning values into a state kept by name.
 * Initialize has to run first: until then the map is empty, lookups give null and both
 * availability checks answer false. UpdateOffersState then starts offers and moves them on, while
 * the checks only read.
 */
#include "app/Offers/OffersController.h"

#include "app/Offers/OffersSettings.h"
#include "engine/Math/Saturating.h"
#include "helpers/RemoteConfig/TuningJson.h"

namespace quillrun {
namespace {

constexpr std::pair<std::string_view, TuningKey> Timings[] = {
    {OfferName::RemoveAds, &QvRemoteConfigValues::offer_remove_ads_settings},
    {OfferName::UnlockMasks, &QvRemoteConfigValues::offer_unlock_masks_settings},
    {OfferName::UnlockStages, &QvRemoteConfigValues::offer_unlock_stages_settings},
    {OfferName::BoostersPacks, &QvRemoteConfigValues::offer_boosters_packs_settings},
};

} // namespace

void OffersController::Initialize() {
    for (const auto& [name, key] : Timings) {
        const OfferData* offer = OffersSettings::OfferDataWithName(name);
        std::optional<OfferSettings> timing = ParseTuning<OfferSettings>(key);
        if (!offer || !timing)
            continue;
        // Steps whose index the offer's data lacks are dropped, and an offer left with none gets
        // no state.
        std::erase_if(timing->steps,
                      [&](const OfferStepSettings& step) { return !offer->GetStepWithIndex(step.index); });
        // An existing entry stays as it is, so another call doesn't restart a running offer.
        if (!timing->steps.empty())
            _offersStates.try_emplace(offer->name, *offer, std::move(*timing));
    }
}

OfferState* OffersController::GetOfferState(std::string_view name) {
    const auto entry = _offersStates.find(name);
    return entry != _offersStates.end() ? &entry->second : nullptr;
}

bool OffersController::IsOfferAvailableForShop(std::string_view name) const {
    const auto entry = _offersStates.find(name);
    return entry != _offersStates.end() && entry->second.isActive() && !entry->second.purchased;
}

bool OffersController::IsOfferAvailableForPopup(std::string_view name) const {
    // The shop check must come before the lookup: it is false for a missing entry, which the
    // dereference relies on.
    return name == OfferName::BoostersPacks && IsOfferAvailableForShop(name) &&
           _offersStates.find(name)->second.CanBeShown();
}

void OffersController::UpdateOffersState(int gamesPlayed) {
    for (auto& [name, offer] : _offersStates) {
        // A zero timestamp marks an offer that has never started; only such an offer waits for the
        // games played.
        if (offer.startTimestamp == 0) {
            if (gamesPlayed >= offer.firstActivationTrigger)
                offer.StartFirstStep();
        } else if (!offer.isActive() && SaturatingAdd(offer.timeToFinish(), offer.cooldown()) <= 0) {
            // With a cooldown of 3600, this is reached once timeToFinish is down to -3600.
            offer.StartNextStep();
        }
    }
}

} // namespace quillrun
