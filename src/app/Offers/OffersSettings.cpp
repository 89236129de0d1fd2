/*
 * Looks up an offer's data and its reference timing by name in the one settings asset.
 */
#include "app/Offers/OffersSettings.h"

#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(OffersSettings);

// Names are compared in list order, so the first of two equal ones wins. The pointer leads into
// the asset's own vector, and changing that vector's size may leave it dangling.
const OfferData* OffersSettings::OfferDataWithName(std::string_view name) {
    const std::vector<OfferData>& all = Instance().offersData;
    const auto offer = std::ranges::find(all, name, &OfferData::name);
    return offer != all.end() ? &*offer : nullptr;
}

const OfferSettings* OffersSettings::OfferDefaultSettings(std::string_view name) {
    if (name == OfferName::RemoveAds)
        return &Instance().offerRemoveAdsSettings;
    if (name == OfferName::UnlockMasks)
        return &Instance().offerUnlockMasksSettings;
    if (name == OfferName::UnlockStages)
        return &Instance().offerUnlockStagesSettings;
    return name == OfferName::BoostersPacks ? &Instance().offerBoosterPacksSettings : nullptr;
}

} // namespace quillrun
