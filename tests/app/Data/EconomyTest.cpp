/*
 * Checks how currencies, timed rewards, idle income, packs and the chest wheel change the player's
 * balance. Tests set a balance or timestamp, move the fake platform clock with Skip or setUtcNow,
 * and compare the model's answer with a sum worked out by hand. Coins can wait in a buffer beside
 * the visible count, and several tests depend on which of the two a gain goes to. Tuning and
 * overridden settings are put in place before the model starts.
 */
#include "app/Data/RewardsSettings.h"
#include "core/Masks/MasksSettings.h"
#include "tests/app/ModelTest.h"

namespace quillrun {
namespace {

using testing::ElementsAre;

constexpr int Hour = QvTimeManager::OneHour;
constexpr int Day = QvTimeManager::OneDay;

using EconomyTest = ModelTest;

TEST_F(EconomyTest, GainsWaitInTheBufferAndCountTowardsASpend) {
    StartPastTutorial();
    const int& changes = Count(DataManager::OnCoinsChanged);
    data().ChangeCoinsCountBy(100, "", "", true);
    // With false as the last argument the 50 coins go to the buffer: coinsCount stays at 100 and
    // no change is raised.
    data().ChangeCoinsCountBy(50, "", "", false);
    // A spend is measured against count and buffer together, 100 + 50 = 150, so 151 is refused. A
    // change of 0 succeeds without raising the event.
    EXPECT_FALSE(data().ChangeCoinsCountBy(-151, "", "", true));
    EXPECT_TRUE(data().ChangeCoinsCountBy(0, "", "", true));
    EXPECT_EQ(data().coinsCount(), 100);
    EXPECT_EQ(changes, 1);

    // The count alone would not cover 120. The buffer is merged in first, 150 - 120 = 30, and is
    // left empty.
    EXPECT_TRUE(data().ChangeCoinsCountBy(-120, "", "", false));
    EXPECT_EQ(data().coinsCount(), 30);
    EXPECT_EQ(progress().coinsBuffer, 0);
    EXPECT_EQ(changes, 2);

    data().ChangeSkipitsCountBy(2, "", false);
    // INT_MIN has no positive counterpart in an int, so a check that negated the amount would
    // overflow. The call has to be refused and the balance kept.
    EXPECT_FALSE(data().ChangeSkipitsCountBy(INT_MIN, "", true));
    EXPECT_TRUE(data().ChangeSkipitsCountBy(-1, "", false));
    EXPECT_EQ(data().skipitsCount(), 1);
    EXPECT_FALSE(data().ChangeShieldsCountBy(-1, "", true));

    // 30 coins are already there, so a plain sum would overflow. The count stops at INT_MAX
    // instead.
    data().ChangeCoinsCountBy(INT_MAX, "", "", true);
    EXPECT_EQ(data().coinsCount(), INT_MAX);
}

TEST_F(EconomyTest, PickedUpCoinsFillThePiggyBankWhichPaysAFixedSum) {
    StartPastTutorial();
    progress().piggyCoinsTarget = 4990;
    // Three coins worth 2 each add 6 to the purse, to the run and to the piggy bank, which reaches
    // 4996 and makes no offer yet. The next 10 bring it to 5006 and raise the offer.
    data().IncrementGameCollectedCoins(3, 2);
    EXPECT_EQ(data().coinsCount(), 6);
    EXPECT_EQ(run().coins, 6);
    EXPECT_FALSE(data().showPiggyBankOffer);
    data().IncrementGameCollectedCoins(10, 1);
    // Reads the flag and clears it in one step, so that the check after the next coin can tell
    // whether the offer was raised again.
    EXPECT_TRUE(std::exchange(data().showPiggyBankOffer, false));
    EXPECT_EQ(data().piggyCoins(), 5006);
    EXPECT_EQ(data().piggyCoinsPrev(), 0);

    data().setAnimatePiggyBank(false);
    data().IncrementPiggyCoins(1);
    EXPECT_FALSE(data().showPiggyBankOffer);
    // The purse holds 16 coins from the two pickups and ends at 5016: the bank pays 5000, not the
    // 5007 that were collected. Both the current and the previous amount are emptied.
    data().ClaimPiggyBank("", "");
    EXPECT_EQ(data().coinsCount(), 5016);
    EXPECT_EQ(data().piggyCoins() + data().piggyCoinsPrev(), 0);
}

TEST_F(EconomyTest, EnergyReturnsByWholePeriodsAndNeverFalls) {
    StartPastTutorial();
    progress().energyCount = 2;
    // 4000 seconds hold two whole periods of 1800, which lift the energy from 2 to 4. The
    // remaining 400 count towards the next one, leaving 1800 - 400 = 1400.
    progress().energyTimestamp = now() - 4000;
    EXPECT_EQ(data().UpdateEnergyCount(), 4);
    EXPECT_EQ(data().timeToNextEnergy(), 1400);
    data().ChangeEnergyCountBy(-1, "", true);
    data().ChangeEnergyCountBy(3, "", true);
    const int stamp = progress().energyTimestamp;
    Skip(Day);
    EXPECT_EQ(data().UpdateEnergyCount(), 7);
    EXPECT_EQ(progress().energyTimestamp, stamp);
}

TEST_F(EconomyTest, TheFreeChestComesEveryFourHoursEvenIfTheClockGoesBack) {
    StartPastTutorial();
    ASSERT_TRUE(data().freeChestAvailable());
    data().RedeemFreeChest();
    EXPECT_EQ(data().chestsCount(), 1);
    Skip(4 * Hour - 125);
    EXPECT_EQ(data().TimeToString(data().timeToNextFreeChest()), "2m 5s");
    Skip(125);
    EXPECT_TRUE(data().freeChestAvailable());
    // The clock now stands a day before the moment the chest became free, so plain subtraction
    // would give a wait of 24 hours. The wait is held to the full four hours.
    platform.clock().setUtcNow(now() - Day);
    EXPECT_EQ(data().TimeToString(data().timeToNextFreeChest()), "4h 0m");
    data().RedeemChest();
    // Only one chest is left, so the second call must not take the count below zero.
    data().RedeemChest();
    EXPECT_EQ(data().chestsCount(), 0);
}

TEST_F(EconomyTest, DailyRewardsUnlockAtLocalMidnightWithoutARelaunch) {
    // The offset puts local time an hour before midnight, while the UTC day still has twelve hours
    // to go.
    platform.clock().setUtcOffset(11 * Hour);
    StartPastTutorial();
    data().DailyVideoCoinsIncrease();
    EXPECT_EQ(data().timeToNextDailyVideoCoins(), Hour);
    Skip(Hour - 10);
    // Claimed ten seconds before midnight. The new day frees the coins, but the shield still waits
    // 50 seconds, so a claim holds for at least a minute. The booster is counted apart and stays
    // available.
    data().DailyVideoShieldIncrease();
    EXPECT_TRUE(data().dailyVideoBoosterAvailable());
    Skip(10);
    EXPECT_TRUE(data().dailyVideoCoinsAvailable());
    EXPECT_EQ(data().timeToNextDailyVideoShield(), 50);

    data().DailyVideoCoinsIncrease();
    // The coins were claimed again on the new day and stay used after the relaunch, while the
    // shield no longer waits for the rest of its minute.
    Relaunch();
    EXPECT_FALSE(data().dailyVideoCoinsAvailable());
    EXPECT_TRUE(data().dailyVideoShieldAvailable());
}

TEST_F(EconomyTest, DailyGiftsPileUpForAMonthAtMost) {
    StartPastTutorial();
    EXPECT_EQ(data().subscriptionRewardCount(), 1);
    data().ClaimSubscriptionReward(1);
    // One second short of three days, so only two whole days count.
    Skip(3 * Day - 1);
    EXPECT_EQ(data().subscriptionRewardCount(), 2);
    Skip(100 * Day);
    EXPECT_EQ(data().subscriptionRewardCount(), 30);
    // Claiming the 30 settles the whole backlog; the days above the limit are not kept for later.
    data().ClaimSubscriptionReward(30);
    EXPECT_EQ(data().subscriptionRewardCount(), 0);
}

TEST_F(EconomyTest, IdleIncomeGrowsForEightHours) {
    StartPastTutorial();
    const int start = now();
    for (const auto& [away, coins, rolls] :
         {std::tuple{-Hour, 0, 0}, {600, 0, 0}, {1800, 25, 0}, {9000, 125, 1}, {12 * Hour, 400, 7}}) {
        // Each time is measured from the start, not from the step before. Income is 25 coins per
        // half hour: 9000 seconds are five of them, 125 coins. Twelve hours are cut to eight, 16 ×
        // 25 = 400. A clock behind the start gives nothing.
        platform.clock().setUtcNow(start + away);
        data().UpdateIdleIncomeState();
        EXPECT_EQ(data().idleCoinsValue(), coins) << away;
        EXPECT_EQ(progress().idleIncome.rewardsAdded, rolls) << away;
    }

    // Known rewards replace the rolled ones so that the sums are certain. Doubling turns 400 coins
    // into 800, two cards into four and one shield into two.
    progress().idleIncome.rewards = {{IdleRewardType::MaskCard, 3, 2}, {IdleRewardType::Shield, 0, 1}};
    data().DoubleIdleIncome();
    data().RedeemIdleIncome();
    EXPECT_EQ(data().coinsCount(), 800);
    EXPECT_EQ(progress().FindMaskState(3)->cards, 4);
    EXPECT_EQ(data().shieldsCount(), 2);
    EXPECT_FALSE(data().hasIdleRewards() || data().idleRewardsDoubled());
}

TEST_F(EconomyTest, TheFirstPackBuysTheShieldsFirstUpgrade) {
    StartPastTutorial();
    EXPECT_FALSE(data().GenerateBoosterPack());
    data().AddBoosterPack(BoosterPackType::Default, 1, "");
    data().AddBoosterPack(BoosterPackType::Epic, 1, "");
    data().RedeemBoosterPack(data().GenerateBoosterPack().value());
    EXPECT_THAT(data().powerupsToVisit(), ElementsAre(PowerupType::Shield));
    data().UpgradePowerup(PowerupType::Shield);
    // The pack holds enough for one upgrade only, so this second call changes nothing and the
    // level stays at 1.
    data().UpgradePowerup(PowerupType::Shield);
    EXPECT_EQ(data().PowerupLevel(PowerupType::Shield), 1);
    // Generating shows what the next pack holds without using it up: the epic one still counts as
    // unopened, whereas the default one left the count when it was redeemed.
    EXPECT_EQ(data().GenerateBoosterPack().value().type, BoosterPackType::Epic);
    EXPECT_EQ(data().boosterPacksToOpen(), 1);
}

TEST_F(EconomyTest, TheWheelTakesAMaskOrDiceByItsKind) {
    using enum RouletteContentType;
    StartModel();
    const MaskData* mask = MasksSettings::FindMaskData(3);
    ChestRewards epic(true), ordinary(false);
    epic.rewards[7] = {Mask, 3};
    ordinary.rewards[2] = ordinary.rewards[6] = {Dice, 1};
    // Both calls get the same mask and the same last argument. The epic wheel uses only the mask,
    // in slot 7, and the ordinary one only the dice, in slots 2 and 6.
    EXPECT_EQ(data().RouletteContent(true, mask, true).rewards, epic.rewards);
    EXPECT_EQ(data().RouletteContent(false, mask, true).rewards, ordinary.rewards);
}

TEST_F(EconomyTest, ABrokenTuningTextFallsBackToItsDefault) {
    Tune(
        R"({"chest_rewards":"{\"rewards\":[{}]}","chest_rewards_epic":"[","upgrade_cost_masks":"{\"cardsBase\":",
             "upgrade_cost_powerups":"{\"cardsBase\":3}"})");
    MasksSettings masks = MasksSettings::Instance();
    // A value unlike the default, which shows where the fallback comes from: a broken text gives
    // 10, not the 77 held by the settings. The sound text for powerups still applies and gives 3.
    masks.upgradeData.cardsTargetBaseValue = 77;
    MasksSettings::Override(masks);
    StartModel();
    EXPECT_EQ(data().RouletteContent(false, nullptr, false).rewards, ChestRewards(false).rewards);
    EXPECT_EQ(data().RouletteContent(true, nullptr, false).rewards, ChestRewards(true).rewards);
    EXPECT_EQ(data().masksUpgradeData().cardsTargetBaseValue, 10);
    EXPECT_EQ(data().powerupsUpgradeData().cardsTargetBaseValue, 3);
}

TEST_F(EconomyTest, EveryRewardHasAnIcon) {
    // Relies on the reward types running without gaps from 0 to UpgradeCardMask, with None outside
    // that range. A type added after UpgradeCardMask is not covered until this bound is moved.
    for (int type = 0; type <= static_cast<int>(RewardType::UpgradeCardMask); ++type) {
        // Its own entry, which gives the colour too.
        const RewardIcon icon = RewardsSettings::GetRewardIcon(static_cast<RewardType>(type));
        EXPECT_TRUE(icon.sprite && icon.type == static_cast<RewardType>(type)) << type;
    }
    EXPECT_FALSE(RewardsSettings::GetRewardIcon(RewardType::None).sprite);
}

} // namespace
} // namespace quillrun
