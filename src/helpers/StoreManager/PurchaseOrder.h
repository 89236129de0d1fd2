#pragma once

#include "helpers/StoreManager/ProductId.h"

#include <string>

namespace quillrun {

/// A request to buy one product for real money.
struct PurchaseOrder {
    static constexpr int NoDiscount = -1;

    ProductId productId = ProductId::Undefined;
    int discountLevel = NoDiscount;
    std::string offerId;
    std::string placement;
};

} // namespace quillrun
