/*
 * Keeps a map from product to offer id as one JSON text in the preferences. Both changing methods
 * edit the shared map first, then Save writes the whole of it back and flushes.
 */
#include "helpers/StoreManager/ActivatedOffers.h"

#include "engine/Engine.h"
#include "engine/Storage/Json.h"
#include "engine/Storage/Preferences.h"

#include <map>

namespace quillrun {
namespace {

constexpr std::string_view Key = "qv.sm.aos";

using OfferIds = std::map<ProductId, std::string>;

struct LoadedOffers {
    // Text that does not parse as the map gives an empty one, just as a missing entry does through
    // its default.
    OfferIds ids = FromJson<OfferIds>(Preferences::current().GetString(Key, "{}")).value_or(OfferIds());
};

OfferIds& Offers() {
    return Engine::Local<LoadedOffers>().ids;
}

void Save() {
    Preferences::current().SetString(Key, ToJson(Offers()));
    Preferences::current().Save();
}

} // namespace

void ActivatedOffers::Activate(ProductId productId, const std::string& offerId) {
    Offers().emplace(productId, offerId);
    Save();
}

std::optional<std::string> ActivatedOffers::GetOfferId(ProductId productId) {
    const auto offer = Offers().find(productId);
    return offer != Offers().end() ? std::optional(offer->second) : std::nullopt;
}

void ActivatedOffers::Redeem(ProductId productId) {
    // A product without an offer changes nothing, so nothing is written.
    if (Offers().erase(productId) > 0)
        Save();
}

} // namespace quillrun
