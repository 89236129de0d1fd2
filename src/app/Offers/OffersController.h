#pragma once

#include "app/Offers/OfferState.h"
#include "helpers/Singleton/QvSingleton.h"

#include <map>

namespace quillrun {

/// Holds the state of each bundle offer that has a timing, by its OfferName.
class OffersController final : public QvSingleton<OffersController> {
public:
    void Initialize();

    bool HasOfferState(std::string_view name) const { return _offersStates.contains(name); }
    /// Null for an offer without one.
    OfferState* GetOfferState(std::string_view name);
    bool IsOfferAvailableForShop(std::string_view name) const;
    /// Only the offer of booster packs ever is.
    bool IsOfferAvailableForPopup(std::string_view name) const;

    /// Starts the offers that are due, and moves on those whose pause is over.
    void UpdateOffersState(int gamesPlayed);

private:
    std::map<std::string, OfferState, std::less<>> _offersStates;
};

} // namespace quillrun
