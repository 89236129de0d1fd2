#pragma once

namespace quillrun {

/// The cells of the shop, in the order in which they are shown.
enum class CellShopType {
    Undefined,
    PiggyBank,
    IdleIncome,
    SpecialOffer,
    BundleOfferNoAds,
    BundleOfferAllMasks,
    BundleOfferAllStages,
    BundleOfferBoosters,
    FreeChest,
    DoubleCoins,
    RemoveAds,
    Skipits,
    SkipitsPack0,
    SkipitsPack1,
    SkipitsPack2,
    SkipitsPack3,
    FreeCoins,
    CoinsPack0,
    CoinsPack1,
    CoinsPack2,
    CoinsPack3,
    CoinsPack4,
    CoinsPack5,
    FreeShield,
    ShieldCoins,
    FreeBooster,
    BoosterPack0,
    BoosterPack1,
    BoosterPack2,
    Count,
    First = PiggyBank,
};

} // namespace quillrun
