/*
 * Checks how masks are unlocked, worn, upgraded and offered, and when the badges for masks and
 * shop items light up. The fixture replaces the shared mask settings with five small masks before
 * the model starts, so ids 0 to 4 and their types mean the same in each test. The tests then write
 * straight into the saved progress to set a scene, call the model, and read the result back from
 * the model or the save.
 */
#include "app/Data/MaskOwnership.h"
#include "core/Masks/MasksSettings.h"
#include "tests/app/ModelTest.h"

namespace quillrun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CollectionTest : public ModelTest {
protected:
    CollectionTest() {
        using enum MaskType;
        // The settings are copied, edited and handed back through Override before the model
        // starts, so that it starts with these five masks. The changes reach the shared settings
        // only through that call.
        MasksSettings settings = MasksSettings::Instance();
        settings.upgradeData.featureIncrement = 0.05f;
        settings.masksDataList = {
            {.id = 0, .type = Default, .features = {{MaskFeatureType::MoreCoins, 0.2f}}},
            {.id = 1, .type = UnlockWithLevel, .levelToUnlock = 2},
            {.id = 2, .type = UnlockWithVideo, .unlockCost = 3},
            {.id = 3, .type = Purchasable},
            {.id = 4, .type = NewYearSpecial},
        };
        MasksSettings::Override(settings);
        StartPastTutorial();
    }
};

TEST_F(CollectionTest, TheWayToUnlockAMaskDependsOnThePlayer) {
    using enum MaskType;
    EXPECT_EQ(data().GetMaskType(1), UnlockWithLevel);
    // A total score of 1000 is enough for mask 1 to pass its level 2 condition, so its type turns
    // from UnlockWithLevel to UnlockWithCoins.
    progress().allScore = 1000;
    for (const auto& [id, type] :
         {std::pair{1, UnlockWithCoins}, {2, UnlockWithCoins}, {3, UnlockWithChest}, {4, Undefined}})
        EXPECT_EQ(data().GetMaskType(id), type) << id;
    EXPECT_EQ(data().MaskUnlockCoinsCost(2), 600);

    EXPECT_EQ(data().maskChestLockedAny(), -1);
    // From here on ownership comes from this function: mask 0 is owned and the others are not,
    // whatever the save says.
    MaskOwnership::Override([](int id) { return id == 0; });
    EXPECT_THAT(data().rewardMasksList(), ElementsAre(3));
    data().AddMaskOnSale(3, now() + 100);
    EXPECT_THAT(save().masksOnSale, IsEmpty());
}

TEST_F(CollectionTest, AMaskOutOfSeasonIsTakenOffInSilence) {
    // Bound as a reference because the counter goes on rising after this line; a copy would stay
    // at its first value. It is taken before the purchase so that the purchase is counted.
    const int& changes = Count(DataManager::OnActiveMaskChanged);
    data().PurchaseMask(2, "");
    data().setActiveMaskId(99);
    EXPECT_EQ(data().activeMaskId(), 2);
    // Written past the setter, as if the season had ended since the mask was put on. Reading then
    // gives mask 0, and the count stays at the one change made by the purchase.
    progress().activeMaskId = 4;
    EXPECT_EQ(data().activeMaskId(), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(CollectionTest, CardsRaiseAMaskAndItsFeatures) {
    // 29 cards pay for the first upgrade but leave too few for the second, and one more card
    // completes it. Two upgrades of 0.05 lift the feature from 0.2 to 0.3.
    progress().AddCardsForMask(0, 29);
    EXPECT_TRUE(data().UpgradeMask(0));
    EXPECT_FALSE(data().UpgradeMask(0));
    progress().AddCardsForMask(0, 1);
    EXPECT_TRUE(data().UpgradeMask(0));
    EXPECT_FALSE(data().UpgradeMask(99));
    EXPECT_FLOAT_EQ(data().MaskFeatures(0).at(0).value, 0.3f);
    EXPECT_EQ(progress().AchievementProgress(AchievementType::UpgradeMask), 3);
}

TEST_F(CollectionTest, ABadgeStaysDarkOnceSeenUntilItIsReleased) {
    for (const int id : {1, 2, 3})
        progress().AddCardsForMask(id, 1000);
    // Mask 3 has cards to spare but is at its highest level, so it must not be listed. Updating
    // twice must not list masks 1 and 2 twice either.
    progress().FindMaskState(3)->level = data().masksUpgradeData().maxLevel;
    data().UpdateMasksToVisit();
    data().UpdateMasksToVisit();
    EXPECT_THAT(data().masksToVisit(), ElementsAre(1, 2));
    data().VisitMask();
    EXPECT_THAT(data().masksToVisit(), ElementsAre(2));
    data().VisitAllMasks();
    // Releasing mask 2 lists nothing by itself; the next update does. Mask 1 was seen but not
    // released, so it stays dark although its cards are still there.
    data().RedeemVisitedMask(2);
    EXPECT_EQ(data().highlightMasks(), 0);
    data().UpdateMasksToVisit();
    EXPECT_THAT(data().masksToVisit(), ElementsAre(2));
}

TEST_F(CollectionTest, TheShopsBadgeCountsWhatIsReady) {
    using enum CellShopType;
    progress().piggyCoinsTarget = 5000;
    data().UpdateShopItemsToVisit();
    // Taking the free coins does not remove their entry: the second update neither drops nor
    // repeats what the first one found.
    data().DailyVideoCoinsIncrease();
    data().UpdateShopItemsToVisit();
    EXPECT_THAT(data().shopItemsToVisit(), ElementsAre(FreeCoins, FreeShield, FreeBooster));

    data().VisitAllShopItems();
    // A target of 5000 did not list the piggy bank above; it appears after a coin is added. The
    // three free items have been visited and do not return, even two days later.
    data().IncrementPiggyCoins(1);
    Skip(2 * QvTimeManager::OneDay);
    data().UpdateShopItemsToVisit();
    EXPECT_THAT(data().shopItemsToVisit(), ElementsAre(PiggyBank, IdleIncome, SpecialOffer));
}

} // namespace
} // namespace quillrun
