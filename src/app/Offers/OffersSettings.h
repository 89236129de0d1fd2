#pragma once

#include "app/Offers/OfferData.h"
#include "app/Offers/OfferSettings.h"
#include "helpers/Singleton/QvScriptableSingleton.h"

namespace quillrun {

/// The names of the four bundle offers.
struct OfferName {
    static constexpr auto RemoveAds = "remove_ads";
    static constexpr auto UnlockMasks = "unlock_masks";
    static constexpr auto UnlockStages = "unlock_stages";
    static constexpr auto BoostersPacks = "boosters_packs";
};

/// The looks of the bundle offers. The timings here are the designer's reference; the game runs on those of
/// the tuning values.
struct OffersSettings : QvScriptableSingleton<OffersSettings> {
    std::vector<OfferData> offersData;
    OfferSettings offerRemoveAdsSettings;
    OfferSettings offerUnlockMasksSettings;
    OfferSettings offerUnlockStagesSettings;
    OfferSettings offerBoosterPacksSettings;

    /// Both are null for an unknown name.
    static const OfferData* OfferDataWithName(std::string_view name);
    static const OfferSettings* OfferDefaultSettings(std::string_view name);

    QUILLRUN_FIELDS(offersData, offerRemoveAdsSettings, offerUnlockMasksSettings, offerUnlockStagesSettings,
                    offerBoosterPacksSettings)
};

} // namespace quillrun
