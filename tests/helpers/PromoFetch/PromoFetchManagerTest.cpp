/*
 * Seeds the stored lists of redeemed and visited links, hands the promo manager three links and
 * follows one of them from being opened to being recorded as redeemed.
 */
#include "helpers/PromoFetch/PromoFetchManager.h"

#include "engine/Storage/Preferences.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

using PromoFetchManagerTest = EngineTest;

TEST_F(PromoFetchManagerTest, EachLinkIsVisitedAndRedeemedOnce) {
    Preferences& preferences = Preferences::current();
    // The empty item between the commas is tolerated, and is gone from the list that is written
    // back at the end.
    preferences.SetString(PromoFetchManager::KeyPromoFetchRedeemed, "3,,5");
    preferences.SetString(PromoFetchManager::KeyPromoFetchVisited, "gone");
    PromoFetchManager& promo = PromoFetchManager::Instance();
    EXPECT_FALSE(promo.urlVisited() || promo.VisitUrl());

    // Links 3 and 5 count as redeemed already, so 4 is the one left to visit.
    promo.Initialize(R"({"list":[{"id":3,"url":"three"},{"id":4,"url":"four"},{"id":5,"url":"five"}]})");
    promo.RedeemVisitedUrl();
    EXPECT_TRUE(preferences.HasKey(PromoFetchManager::KeyPromoFetchVisited));

    EXPECT_TRUE(promo.VisitUrl());
    EXPECT_THAT(platform.system().openedUrls(), testing::ElementsAre("four"));
    EXPECT_TRUE(promo.urlVisited());
    promo.ProcessVisitedUrl();
    EXPECT_FALSE(promo.urlVisited());
    promo.RedeemVisitedUrl();
    EXPECT_FALSE(promo.hasUrlToVisit());
    EXPECT_EQ(preferences.GetString(PromoFetchManager::KeyPromoFetchRedeemed), "3,5,4");
}

} // namespace
} // namespace quillrun
