/*
 * Checks that offers are kept for each product apart, outlast a restart and end when redeemed.
 */
#include "helpers/StoreManager/ActivatedOffers.h"

#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

using ActivatedOffersTest = EngineTest;

TEST_F(ActivatedOffersTest, AProductKeepsItsFirstOfferUntilItIsRedeemed) {
    ActivatedOffers::Activate(ProductId::CoinsPack1, "first");
    // Ignored, since the first offer for this product has not been redeemed; "first" must be read
    // back after the restart.
    ActivatedOffers::Activate(ProductId::CoinsPack1, "second");
    ActivatedOffers::Activate(ProductId::Premium, "other");
    ActivatedOffers::Redeem(ProductId::Premium);
    RestartEngine();
    EXPECT_EQ(ActivatedOffers::GetOfferId(ProductId::CoinsPack1), "first");
    EXPECT_FALSE(ActivatedOffers::GetOfferId(ProductId::Premium));
}

} // namespace
} // namespace quillrun
