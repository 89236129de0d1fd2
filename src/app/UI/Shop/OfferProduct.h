#pragma once

#include "helpers/StoreManager/ProductId.h"

#include <string>
#include <string_view>

namespace quillrun {

/// What the price button of a bundle offer sells, by the offer's name and the step's product index.
struct OfferProduct {
    ProductId productId = ProductId::Undefined;
    int discountLevel = -1;
    std::string offerId;

    static OfferProduct For(std::string_view offerName, int productIndex);
};

} // namespace quillrun
