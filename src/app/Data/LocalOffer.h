#pragma once

#include "helpers/StoreManager/ProductId.h"

#include <string_view>

namespace quillrun {

/// One of the bundles of coins and chests that take turns as the local offer.
struct LocalOffer {
    std::string_view id;
    /// Its place in the cycle, which also picks its title.
    int index = 0;
    ProductId productId = ProductId::Undefined;
    int coins = 0;
    int spins = 0;

    /// The one that is on after so many have been.
    static LocalOffer AtTurn(int turn);
    /// An empty one for an unknown id.
    static LocalOffer WithId(std::string_view id);
};

/// When the local offer is on: for one day in every six. Times are Unix seconds.
struct LocalOfferSchedule {
    static constexpr int TimeLimit = 24 * 60 * 60;

    /// How many offers have been.
    int turn = 0;
    /// Of the present or next one; 0 before the first is scheduled.
    int start = 0;

    /// With the first offer scheduled, or with all that have ended skipped.
    LocalOfferSchedule CaughtUp(int now) const;

    bool operator==(const LocalOfferSchedule&) const = default;
};

} // namespace quillrun
