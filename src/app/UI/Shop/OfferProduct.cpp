#include "app/UI/Shop/OfferProduct.h"

#include "app/Offers/OffersSettings.h"

#include <fmt/format.h>

namespace quillrun {

OfferProduct OfferProduct::For(std::string_view offerName, int productIndex) {
    if (offerName == OfferName::RemoveAds)
        return {ProductId::OfferNoAds, productIndex, {}};
    if (offerName == OfferName::UnlockMasks)
        return {ProductId::OfferMasks, productIndex, {}};
    if (offerName == OfferName::UnlockStages)
        return {ProductId::OfferStages, productIndex, {}};
    // The store sells each step of the boosters' bundle as a product of its own, at its one price.
    if (offerName == OfferName::BoostersPacks && productIndex >= 0 && productIndex <= 2)
        return {static_cast<ProductId>(static_cast<int>(ProductId::BoosterPack0) + productIndex), 0,
                fmt::format("zemra.ism.bofr{}", productIndex)};
    return {};
}

} // namespace quillrun
