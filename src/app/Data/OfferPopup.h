#pragma once

namespace quillrun {

/// The offers that can be queued for after a run.
enum class OfferPopup { None, LocalOffer, Promofetch, RemoveAds, DoubleCoins, EventOffer, PiggyBank };

} // namespace quillrun
