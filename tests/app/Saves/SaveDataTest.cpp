/*
 * Checks how a save survives storage, repair and the small operations on it. Text goes through
 * SaveText::Parse into a SaveData, Validate brings its values within what the catalogues and
 * limits allow, and SaveText::From writes it out again. The fixture replaces the mask, powerup and
 * achievement catalogues with short ones, and the expected ids and sizes follow from those. Tests
 * that need filled-in lists or today's stamp call Validate before they act.
 */
#include "app/Saves/SaveData.h"

#include "app/Achievements/AchievementsSettings.h"
#include "app/Data/BoosterPack.h"
#include "app/Data/MaskOwnership.h"
#include "app/Events/EventBoss/EventBossSettings.h"
#include "app/Saves/SaveText.h"
#include "core/Masks/MasksSettings.h"
#include "core/Powerups/PowerupsSettings.h"
#include "core/StagesGenerator/StagesGeneratorSettings.h"
#include "engine/Core/Random.h"
#include "engine/Storage/JsonValue.h"
#include "helpers/TimeManager/QvTimeManager.h"
#include "tests/app/Saves/DamagedSaves.h"
#include "tests/app/Saves/EveryFieldSave.h"
#include "tests/support/EngineTest.h"

#include <climits>

namespace quillrun {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

struct SaveDataTest : EngineTest {
    SaveDataTest() {
        // The gap between 1 and 40 keeps an id from passing for a position in the list.
        MasksSettings::Override({.masksDataList = {{.id = 0}, {.id = 1}, {.id = 40}}});
        PowerupsSettings::Override({.powerupsInfo = {{PowerupType::Shield}, {PowerupType::Magnet}}});
        AchievementsSettings::Override({.achievements = {{.type = AchievementType::CollectDots},
                                                         {.type = AchievementType::UpgradeMask},
                                                         {.type = AchievementType::OpenChests}}});
        // Validate discards the progress of a save whose tutorial is unfinished, so the repairs
        // tested below would have nothing to work on.
        progress.tutorialComplete = true;
    }

    SaveData save;
    // Bound to the member, so it stays good when a test assigns a whole new SaveData to save.
    GameProgressData& progress = save.gameProgress;
};

TEST_F(SaveDataTest, TheStoredFormKeepsEveryFieldInItsOrder) {
    EXPECT_EQ(SaveText::From(SaveText::Parse(EveryFieldSave).value()),
              JsonValue::Parse(EveryFieldSave).Dump());
}

// One validation must be enough: what is stored after the first has to come out of a second load
// and validation unchanged, or a save would drift from launch to launch.
TEST_F(SaveDataTest, ADamagedSaveIsRefusedOrLoadsAndThenStaysTheSame) {
    int loaded = 0;
    ForEachDamagedSave([&](const std::string& text) {
        std::optional<SaveData> damaged = SaveText::Parse(text);
        if (!damaged)
            return;
        ++loaded;
        // Progress that is discarded draws its missions anew at each load.
        Random::Seed(1);
        damaged->Validate();
        const std::string stored = SaveText::From(*damaged);
        SaveData again = SaveText::Parse(stored).value();
        Random::Seed(1);
        again.Validate();
        EXPECT_EQ(SaveText::From(again), stored) << text;
    });
    // Refused texts return early, so a parser that refused nearly everything would pass the loop.
    EXPECT_GT(loaded, 1000);

    const std::string whole = JsonValue::Parse(EveryFieldSave).Dump();
    for (std::size_t length = 1; length < whole.size(); length += 37)
        EXPECT_FALSE(SaveText::Parse(whole.substr(0, length)));
    EXPECT_TRUE(log.TakeError("Failed Parse SaveData"));
}

TEST_F(SaveDataTest, AnUnfinishedTutorialLosesTheProgressButNotTheSettings) {
    // Replaces the whole save, and with it the finished tutorial that the fixture set.
    save = {.muteMusic = true,
            .dailyVideoCoins = 2,
            .gameProgress = {.coinsCount = 90},
            .gameplayData = {.score = 5}};
    save.Validate();
    EXPECT_TRUE(save.muteMusic);
    EXPECT_EQ(save.dailyVideoCoins + progress.coinsCount + save.gameplayData.score, 0);
    EXPECT_EQ(progress.lastUnlockedStage(), 0);
    EXPECT_EQ(progress.masks.size(), 3u);
    EXPECT_EQ(progress.idleIncome.ts, QvTimeManager::UnixUtcNow());
    EXPECT_EQ(save.daystamp, QvTimeManager::Days());
}

TEST_F(SaveDataTest, ValidationRepairsTheProgress) {
    progress.stages.resize(11);
    progress.activeStoryStage = 12;
    // With the buffer of 7 the sum would pass INT_MAX by 6, so it must stop at the limit instead
    // of overflowing.
    progress.coinsCount = INT_MAX - 1;
    progress.coinsBuffer = progress.skipitsBuffer = 7;
    progress.masks = {{.id = 1, .level = 3}, {.id = 99}, {.id = 1, .level = 8}};
    progress.idleIncome = {.ts = 1,
                           .rewards = {{IdleRewardType::MaskCard, 40}, {IdleRewardType::MaskCard, -2}}};
    save.analyticsData.testGroup = "b";
    save.Validate();

    EXPECT_EQ(progress.activeStoryStage, 10);
    EXPECT_TRUE(progress.stagePressed);
    EXPECT_EQ(progress.coinsCount, INT_MAX);
    EXPECT_EQ(progress.skipitsCount, 7);
    const auto withId = [](int id) { return testing::Field(&MaskState::id, id); };
    // Entries of the save come first: 99 stays although the catalogue lacks it, the second 1 goes,
    // and the missing 0 and 40 are appended.
    EXPECT_THAT(progress.masks, ElementsAre(withId(1), withId(99), withId(0), withId(40)));
    // Level 0 counts as 1, so level 3 gives 4. Had the second entry for mask 1 won, its level 8
    // would give 9.
    EXPECT_EQ(progress.AchievementProgress(AchievementType::UpgradeMask), 4);
    EXPECT_EQ(progress.idleIncome.rewards[0].id, 40);
    EXPECT_TRUE(MasksSettings::FindMaskData(progress.idleIncome.rewards[1].id));
    EXPECT_THAT(save.analyticsData.testGroups, ElementsAre("b"));
}

TEST_F(SaveDataTest, ValuesThatNoPlayMakesAreHeldToWhatPlayCanMake) {
    using enum BoosterPackType;
    MaskUpgradeData table;
    table.maxLevel = 9;
    MasksSettings::Override({.upgradeData = table, .masksDataList = {{.id = 0}, {.id = 1}}});
    save.dailyVideoCoins = -1;
    progress.coinsCount = -5;
    progress.coinsBuffer = 3;
    progress.skipitsCount = INT_MIN;
    progress.pwShieldsCount = progress.chestsCount = progress.energyCount = -1;
    progress.allScore = -7;
    progress.stages = {{.stars = 7}, {.stars = -2}};
    progress.masks = {{.id = 0, .level = -4, .cards = -3}, {.id = 1, .counter = -1, .level = INT_MAX}};
    // 4 is the first number past the last type. Numbers that name no pack are dropped, not turned
    // into another pack, and the rest keep their order.
    progress.boosterPacks = {static_cast<BoosterPackType>(4), Rare, static_cast<BoosterPackType>(7),
                             static_cast<BoosterPackType>(-1), Legendary};
    progress.eventBossState.damage = INT_MAX;
    progress.eventBossState.attempts = -1;
    progress.eventSnakeState.attempts = INT_MIN + 1;
    progress.idleIncome = {.ts = 1, .rewards = {{IdleRewardType::Shield, 0, -4}}};
    progress.arcadeDots = INT_MAX;
    save.gameplayData = {.gameplay = GameplayType::Arcade, .score = -1, .dots = INT_MAX, .stars = 9};
    save.Validate();

    EXPECT_EQ(save.dailyVideoCoins, 0);
    // The negative count is raised to 0 before the buffer is added: 0 + 3 = 3. The other order, -5
    // + 3 = -2, would lose the buffer.
    EXPECT_EQ(progress.coinsCount, 3);
    EXPECT_EQ(progress.skipitsCount + progress.pwShieldsCount + progress.chestsCount + progress.energyCount,
              0);
    EXPECT_EQ(progress.allScore, 0);
    EXPECT_THAT(progress.stages, ElementsAre(FieldsAre(3, false, false), FieldsAre(0, false, false)));
    EXPECT_THAT(progress.masks, ElementsAre(FieldsAre(0, false, 0, 0, 0), FieldsAre(1, false, 0, 9, 0)));
    EXPECT_THAT(progress.boosterPacks, ElementsAre(Rare, Legendary));
    EXPECT_EQ(progress.eventBossState.damage, EventBossSettings::Instance().bossHealth);
    EXPECT_EQ(progress.eventBossState.attempts + progress.eventSnakeState.attempts, 0);
    EXPECT_EQ(progress.idleIncome.rewards[0].value, 0);
    EXPECT_EQ(progress.arcadeDots, GameProgressData::MostArcadeDots);
    EXPECT_EQ(save.gameplayData.score, 0);
    EXPECT_EQ(save.gameplayData.dots, GameProgressData::MostArcadeDots);
    EXPECT_EQ(save.gameplayData.stars, 3);
}

TEST_F(SaveDataTest, ListsLongerThanPlayCanMakeAreCutToThatLength) {
    constexpr int Huge = 1'000'000;
    progress.stages.resize(Huge);
    progress.activeStoryStage = Huge - 1;
    // Even places repeat mask 1 and odd ones each bring a new unknown id, which tries both the
    // removal of duplicates and the limit on lost masks.
    for (int i = 0; i < Huge; ++i)
        progress.masks.push_back({.id = i % 2 == 0 ? 1 : 1000 + i});
    progress.powerups.assign(Huge, {PowerupType::Magnet});
    progress.boosterPacks.assign(Huge, BoosterPackType::Rare);
    progress.achievementsProgress.assign(Huge, {AchievementType::OpenChests, 2});
    save.masksOnSale.assign(Huge, {7, 1});
    save.masksOnSale.push_back({7, 9});
    save.analyticsData.testGroups.assign(Huge, "a");
    save.Validate();

    const int shipped = StagesGeneratorSettings::Instance().storyStagesCount;
    ASSERT_GT(shipped, 0);
    // One more than the shipped stages, because completing the last one appends the next. The
    // active stage is an index, so it ends at shipped.
    EXPECT_EQ(std::ssize(progress.stages), shipped + 1);
    EXPECT_EQ(progress.activeStoryStage, shipped);
    // The catalogue's three, and as many lost masks as a catalogue could ever have lost.
    EXPECT_EQ(progress.masks.size(), 103u);
    EXPECT_EQ(progress.masks.front().id, 1);
    EXPECT_EQ(progress.powerups.size(), 2u);
    EXPECT_EQ(progress.boosterPacks.size(), 10'000u);
    EXPECT_EQ(progress.achievementsProgress.size(), 3u);
    // The later time wins although it stood last in the overlong list. It is long past, but age
    // counts only once the clock is ready.
    EXPECT_THAT(save.masksOnSale, ElementsAre(FieldsAre(7, 9)));
    EXPECT_EQ(save.analyticsData.testGroups.size(), 100u);

    // A reward that queues packs takes no more room than a queue that was loaded.
    progress.RedeemBoosterPack({.type = BoosterPackType::Rare});
    progress.AddBoostersPacks(BoosterPackType::Epic, 2 * static_cast<int>(GameProgressData::MostQueuedPacks));
    EXPECT_EQ(progress.boosterPacks.size(), GameProgressData::MostQueuedPacks);
    EXPECT_EQ(progress.boosterPacks.back(), BoosterPackType::Epic);
}

TEST_F(SaveDataTest, ATextThatDoesNotParseIsLoggedByItsSizeAndFirstBytes) {
    const std::string text = "{\"gameProgress\":\x01" + std::string(1'000'000, 'x');
    EXPECT_FALSE(SaveText::Parse(text));
    ASSERT_TRUE(log.TakeError("Failed Parse SaveData"));
    const std::string& line = log.lines().back();
    EXPECT_LT(line.size(), 600u);
    // In the raw string \x01 is four characters: the control byte must be written out like this,
    // not copied into the log.
    EXPECT_THAT(line, testing::HasSubstr(R"("{"gameProgress":\x01xxx)"));
    EXPECT_THAT(line, testing::HasSubstr(fmt::format("({} bytes)", text.size())));
}

TEST_F(SaveDataTest, OldAchievementsMoveByTheirPlaceAndMissingTypesAreAdded) {
    using enum AchievementType;
    // All ids are 0, so the place alone tells the type: place 2 holds 12 and becomes CollectDots,
    // place 7 holds 17 and becomes OpenChests.
    for (int place = 0; place < 8; ++place)
        progress.achievementProgress.push_back({0, 10 + place});
    save.Validate();
    EXPECT_THAT(
        progress.achievementsProgress,
        ElementsAre(FieldsAre(CollectDots, 12), FieldsAre(OpenChests, 17), FieldsAre(UpgradeMask, 1)));
    EXPECT_TRUE(progress.achievementProgress.empty());

    // The list is as long as it should be, yet has nowhere to count chests.
    progress.achievementsProgress[1].type = CompleteLava;
    save.Validate();
    progress.UpdateAchievementProgress(OpenChests, 3);
    EXPECT_EQ(progress.AchievementProgress(OpenChests), 3);
}

TEST_F(SaveDataTest, TheDailyCountersLastUntilMidnight) {
    // Stamps the save with today, so that the first reset below does not take the counter for an
    // old one.
    save.Validate();
    save.dailyVideoShield = 3;
    // The test clock has to start in the hour after noon: 11 hours later it is still the same day,
    // and one more hour brings the next.
    platform.clock().Advance(11 * QvTimeManager::OneHour);
    save.ResetStaleDailyCounters();
    EXPECT_EQ(save.dailyVideoShield, 3);
    platform.clock().Advance(QvTimeManager::OneHour);
    save.ResetStaleDailyCounters();
    EXPECT_EQ(save.dailyVideoShield, 0);
}

TEST_F(SaveDataTest, SalesAreDroppedOnlyOnceTheClockIsReady) {
    MaskOwnership::Override([](int maskId) { return maskId == 0; });
    const int now = QvTimeManager::UnixUtcNow();
    save.AddMaskOnSale(0, now + 100);
    save.AddMaskOnSale(1, now - 1);
    save.AddMaskOnSale(40, now + 100);
    save.AddMaskOnSale(40, now + 50);
    save.Validate();
    // Owned mask 0 and lapsed mask 1 are still listed, yet IsMaskOnSale already refuses them. The
    // two sales of 40 became one, with the later end.
    EXPECT_EQ(save.masksOnSale.size(), 3u);
    EXPECT_FALSE(save.IsMaskOnSale(0) || save.IsMaskOnSale(1));
    EXPECT_TRUE(save.IsMaskOnSale(40));

    QvTimeManager::Instance().Initialize();
    ASSERT_TRUE(RunUntil([] { return QvTimeManager::Instance().IsReady(); }));
    save.Validate();
    EXPECT_THAT(save.masksOnSale, ElementsAre(FieldsAre(40, now + 100)));
}

TEST_F(SaveDataTest, AStageKeepsItsBestResultAndTheLastOneUnlocksTheNext) {
    progress.stages.resize(3);
    // The result tells whether a stage was unlocked, which takes the last one in the list. The
    // weaker second run must not lower the stars, and index -1 must change nothing.
    EXPECT_FALSE(progress.CompleteStage(1, 3, true));
    EXPECT_FALSE(progress.CompleteStage(1, 1, false));
    EXPECT_FALSE(progress.CompleteStage(-1, 3, true));
    EXPECT_THAT(progress.stages[1], FieldsAre(3, true, false));
    EXPECT_TRUE(progress.CompleteStage(2, 1, false));
    EXPECT_EQ(progress.lastUnlockedStage(), 3);
    EXPECT_EQ(progress.StageStars(-1) + progress.StageStars(4), 0);
}

TEST_F(SaveDataTest, RedeemingAPackHandsOutItsCardsAndTakesTheOldestOfItsGrade) {
    using enum BoosterPackType;
    // Fills in the mask and powerup states that receive the cards and that the pointers below
    // need.
    save.Validate();
    progress.boosterPacks = {Default, Rare, Epic, Rare};
    progress.RedeemBoosterPack({Rare, {{BoosterCardType::Mask, 40, 6}, {BoosterCardType::Powerup, 3, 4}}});
    // No Legendary is queued, so the queue stays as it is, but the pack still counts as opened.
    progress.RedeemBoosterPack({Legendary});
    EXPECT_THAT(progress.boosterPacks, ElementsAre(Default, Epic, Rare));
    EXPECT_EQ(progress.FindMaskState(40)->cards, 6);
    EXPECT_EQ(progress.FindPowerupState(PowerupType::Magnet)->cards, 4);
    EXPECT_EQ(progress.openedBoostersCount, 2);
}

TEST_F(SaveDataTest, IdleIncomeRollsWhatIsOwedMostlyAsMaskCards) {
    progress.idleIncome.UpdateState(400);
    // The argument is the total owed so far, not an addition, so this call rolls the missing 600.
    progress.idleIncome.UpdateState(1000);
    std::map<IdleRewardType, int> totals;
    for (const IdleReward& reward : progress.idleIncome.rewards)
        totals[reward.type] += reward.value;
    EXPECT_EQ(progress.idleIncome.rewards.size(), 6u);
    EXPECT_EQ(progress.idleIncome.rewardsAdded, 1000);
    EXPECT_NEAR(totals[IdleRewardType::MaskCard], 700, 50);
    EXPECT_NEAR(totals[IdleRewardType::Shield], 100, 40);
}

TEST_F(SaveDataTest, AReviveKeepsWhatWasCollected) {
    GameplayData run{
        .killer = "lava", .result = GameplayResult::Revive, .coins = 9, .pwShields = 1, .tchFish = 2};
    run.Clear(ClearType::Revive);
    // Comparing stored texts covers the saved fields at once: killer, pwShields and tchFish must
    // be back at their defaults.
    EXPECT_EQ(SaveText::From(SaveData{.gameplayData = run}),
              SaveText::From(SaveData{.gameplayData = {.result = GameplayResult::Revive, .coins = 9}}));
}

} // namespace
} // namespace quillrun
