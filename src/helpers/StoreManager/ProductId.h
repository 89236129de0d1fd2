#pragma once

namespace quillrun {

/// The products that a store sells for real money. Those of a kind have consecutive numbers.
enum class ProductId {
    Undefined = 0,

    CoinsPack0 = 100,
    CoinsPack1,
    CoinsPack2,
    CoinsPack3,
    CoinsPack4,
    CoinsPack5,

    SkipitsPack0 = 200,
    SkipitsPack1,
    SkipitsPack2,
    SkipitsPack3,

    BoosterPack0 = 300,
    BoosterPack1,
    BoosterPack2,

    RemoveAds = 500,
    DoubleCoins,
    SpecialOffer,
    Premium,
    OfferNoAds = 506,
    OfferMasks,
    OfferStages,
    PiggyBank,

    SubscriptionWeek = 1000,
    SubscriptionMonth,
    SubscriptionYear,
};

} // namespace quillrun
