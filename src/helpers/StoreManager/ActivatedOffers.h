#pragma once

#include "helpers/StoreManager/ProductId.h"

#include <optional>
#include <string>

namespace quillrun {

/// Remembers, in the preferences, through which offer the purchase of each product was begun.
class ActivatedOffers {
public:
    /// A product that has an offer already keeps it.
    static void Activate(ProductId productId, const std::string& offerId);
    static std::optional<std::string> GetOfferId(ProductId productId);
    static void Redeem(ProductId productId);
};

} // namespace quillrun
