#include "app/Events/EventRoad/EventRoad.h"
#include "core/Masks/MasksSettings.h"
#include "tests/app/ModelTest.h"

namespace quillrun {
namespace {

using enum RouletteContentType;
using ChestsTest = ModelTest;

TEST_F(ChestsTest, TheFirstTwoChestsAreSteeredAndPaidAtOnce) {
    struct Case {
        bool epic;
        int openedBefore;
        int sector;
        int coinsBuffer;
        int boosterPacks;
    };
    const Case cases[] = {
        {false, 0, 5, 10 * 25, 0},
        {true, 0, 2, 160 * 25, 0},
        {false, 1, 1, 0, 1},
        {true, 1, 3, 0, 10},
    };
    StartPastTutorial();
    for (const Case& c : cases) {
        progress().openedChestsCount = c.openedBefore;
        progress().coinsBuffer = 0;
        while (data().boosterPacksToOpen() > 0)
            data().RedeemBoosterPack(data().GenerateBoosterPack().value());
        const ChestRewards wheel(c.epic);
        const int sector = data().SpinChest(wheel);
        EXPECT_EQ(sector, c.sector) << c.epic << c.openedBefore;
        EXPECT_EQ(data().openedChests(), c.openedBefore + 1);

        const ChestPrize prize = data().PayChestSector(wheel, sector, false);
        const RouletteSectorInfo& stopped = wheel.rewards[static_cast<std::size_t>(c.sector)];
        EXPECT_EQ(prize, (ChestPrize{stopped.type, stopped.type, stopped.value}));
        // Coins wait in the buffer until the player claims them.
        EXPECT_EQ(progress().coinsBuffer, c.coinsBuffer);
        EXPECT_EQ(data().boosterPacksToOpen(), c.boosterPacks);
    }
}

TEST_F(ChestsTest, AnUnsteeredSpinFollowsTheWeightsAndAMissingTypeAnySector) {
    ChestRewards wheel(false);
    for (RouletteSectorInfo& sector : wheel.rewards)
        sector.weight = 0;
    wheel.rewards[3].weight = 5;
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(DataManager::ChooseChestSector(wheel, Undefined), 3);
        const int any = DataManager::ChooseChestSector(wheel, Dice);
        EXPECT_TRUE(any >= 0 && any < ChestRewards::SectorsCount) << any;
    }
    // Of equal values the first.
    EXPECT_EQ(DataManager::ChooseChestSector(ChestRewards(true), BoosterEpic), 1);
    EXPECT_EQ(DataManager::ChooseChestSector(ChestRewards(true), Coins), 2);
}

TEST_F(ChestsTest, AMysteryBoxPaysOneOfItsKindsWithinItsRange) {
    StartPastTutorial();
    progress().openedChestsCount = 5;
    ChestRewards boxes(false);
    for (RouletteSectorInfo& sector : boxes.rewards)
        sector = {Prize, 1};

    struct Range {
        int least;
        int most;
    };
    // The kinds that a box may hold, and their amounts; that of a mask is its id.
    const std::map<RouletteContentType, Range> kinds = {
        {Mask, {0, 1 << 30}},  {Coins, {10, 20}},     {Shield, {2, 2}},      {Dice, {1, 3}},
        {BoosterFree, {2, 2}}, {BoosterRare, {1, 1}}, {BoosterEpic, {1, 1}},
    };
    std::set<RouletteContentType> seen;
    for (int spin = 0; spin < 300; ++spin) {
        const bool dices = spin % 2 == 0;
        const int buffer = progress().coinsBuffer;
        const int shields = data().shieldsCount();
        const int packs = data().boosterPacksToOpen();
        const ChestPrize prize = data().PayChestSector(boxes, spin % 8, dices);
        ASSERT_EQ(prize.sectorType, Prize);
        ASSERT_TRUE(kinds.contains(prize.rewardType)) << ToString(prize.rewardType);
        const Range range = kinds.at(prize.rewardType);
        ASSERT_TRUE(prize.value >= range.least && prize.value <= range.most) << prize.value;
        ASSERT_TRUE(dices || prize.rewardType != Dice);
        seen.insert(prize.rewardType);

        switch (prize.rewardType) {
        case Coins: EXPECT_EQ(progress().coinsBuffer - buffer, prize.value * 25); break;
        case Shield: EXPECT_EQ(data().shieldsCount() - shields, prize.value); break;
        case BoosterFree:
        case BoosterRare:
        case BoosterEpic: EXPECT_EQ(data().boosterPacksToOpen() - packs, prize.value); break;
        case Mask: EXPECT_TRUE(data().IsMaskPurchased(prize.value)); break;
        default: break;
        }
    }
    for (const RouletteContentType kind : {Coins, Shield, Dice, BoosterFree, BoosterRare})
        EXPECT_TRUE(seen.contains(kind)) << ToString(kind);
}

TEST_F(ChestsTest, ASectorThatPaysNothingKnownLeavesTheBalancesAlone) {
    StartPastTutorial();
    ChestRewards wheel(true);
    wheel.UpdateRewards(7, Mask, 9999);
    wheel.UpdateRewards(6, Undefined, 5);
    const GameProgressData before = progress();
    EXPECT_EQ(data().PayChestSector(wheel, 7, false), (ChestPrize{Mask, Mask, 9999}));
    EXPECT_FALSE(data().IsMaskPurchased(9999));
    EXPECT_EQ(data().PayChestSector(wheel, 6, false), (ChestPrize{Undefined, Undefined, 5}));
    EXPECT_EQ(data().PayChestSector(wheel, 8, false), ChestPrize{});
    EXPECT_EQ(progress().coinsBuffer, before.coinsBuffer);
    EXPECT_EQ(progress().pwShieldsCount, before.pwShieldsCount);
}

} // namespace
} // namespace quillrun
