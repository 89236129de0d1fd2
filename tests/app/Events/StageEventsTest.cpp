/*
 * Tests the events that are played as a series of stages: the color quest with its picture
 * gallery, the gems and the lava tower. In each, the stages are drawn when the event begins,
 * CompleteActiveStage reports a win or a loss, and completing the event pays and clears the
 * series. Wins, losses and the gallery live in the saved state in progress(), so a test can reset
 * or edit them there and restart the event to see what it makes of them. The masks that a test
 * locks decide which mask an epic chest holds.
 */
#include "app/Events/EventColor/EventColor.h"
#include "app/Events/EventGems/EventGems.h"
#include "app/Events/EventLava/EventLava.h"
#include "core/Constants/GameplayConstants.h"
#include "core/Masks/MaskData.h"
#include "engine/Core/Random.h"
#include "tests/app/Events/EventsTest.h"

namespace quillrun {
namespace {

using EventColorTest = EventsTest;
using EventGemsTest = EventsTest;
using EventLavaTest = EventsTest;

// The gems open one stage a day, so their seven stages need a longer event than Calendar, which
// ends after two days.
constexpr EventInfo Weekly{1'764'590'400, 7, 21, 1};

// Comparing the result with the size of the list shows whether a value repeats: indices 4, 7 and 4
// give 2 for three stages.
template <class Level>
std::size_t CountDistinct(const std::vector<Level>& stages, int Level::*field) {
    std::set<int> values;
    for (const Level& level : stages)
        values.insert(level.*field);
    return values.size();
}

TEST_F(EventColorTest, ASeriesRepeatsNothingAndEachMazeStaysTheSame) {
    Skip(7 * Calendar.period());
    EventColor::Initialize(Calendar);
    // The packs take turns by period. There are five of them, so after seven periods it is 7 % 5 =
    // 2.
    EXPECT_EQ(EventColor::packIndex(), 2);
    const std::vector<LevelDataEventColor> stages = EventColor::GetStagesList();
    ASSERT_EQ(std::ssize(stages), EventColorSettings::Instance().stagesCount);
    for (const auto field : {&LevelDataEventColor::spriteIndex, &LevelDataEventColor::stageIndex,
                             &LevelDataEventColor::colorsIndex})
        EXPECT_EQ(CountDistinct(stages, field), stages.size());

    LevelDataEventColor level = stages[0];
    level.rotateIndex = 2;
    const StageInfo maze = EventColor::StageInfoForLevel(level);
    EXPECT_EQ(maze.height, 5);
    EXPECT_EQ(std::ranges::count(maze.tiles, LevelTileType::Spikes), 4);
    // Building the maze a second time from the same data must give an identical one, so whatever
    // is varied in it has to be derived from the level.
    EXPECT_EQ(maze, EventColor::StageInfoForLevel(level));
}

TEST_F(EventColorTest, AWonSeriesFillsTheGalleryAndStaysWonAfterTheTime) {
    EventColor::Initialize(Calendar);
    EventColor::StartActiveStage(false);
    EventColor::CompleteActiveStage(false);
    EXPECT_TRUE(EventColor::completesSilently());
    // The loop ends when no stage is active any more, which happens only after all have been won.
    // The level is held from before the win, so it can be compared with what the event then
    // reports as finished.
    while (const auto level = EventColor::activeStageData()) {
        EXPECT_FALSE(EventColor::canBeCompleted());
        EventColor::StartActiveStage(false);
        EventColor::CompleteActiveStage(true);
        EXPECT_EQ(EventColor::finishedLevelData().index, level->index);
        EXPECT_EQ(EventColor::gallery().ColorIndex(0, level->spriteIndex), level->colorsIndex);
    }
    // With the series won there is no active stage, and the call must change nothing. The attempts
    // still show just the one loss from the beginning.
    EventColor::CompleteActiveStage(true);
    EXPECT_EQ(EventColor::attempts(), 1);

    Skip(4 * Day);
    EXPECT_TRUE(EventColor::allStagesCompleted());
    EventColor::Complete();
    EXPECT_FALSE(EventColor::firstStageCompleted());
    // Completing clears the series but not the gallery, which keeps one picture for each stage
    // won.
    EXPECT_EQ(std::ssize(EventColor::gallery().images), EventColorSettings::Instance().stagesCount);
}

TEST_F(EventColorTest, TheFifthPacksChestHoldsItsOwnMaskUntilItIsOwned) {
    const int prize = LockPrizeMasks(1)[0];
    EventColor::Initialize(Calendar);
    ASSERT_TRUE(EventColor::DrawPrizeMask());
    EXPECT_EQ(EventColor::DrawPrizeMask()->id, prize);
    // Selects the fifth pack, which has a mask of its own, by editing the saved index.
    progress().eventColorState.imagesPackIndex = 4;
    EXPECT_EQ(EventColor::DrawPrizeMask()->id, prize) << "the pack's own mask is owned already";
    // Now both masks are unowned, and the pack's own one takes precedence over the general prize.
    unowned.insert(3110);
    ASSERT_TRUE(EventColor::DrawPrizeMask());
    EXPECT_EQ(EventColor::DrawPrizeMask()->id, 3110);
    EXPECT_EQ(EventColor::DrawPrizeMask()->name, "chameleon");
}

TEST_F(EventColorTest, CompletingPaysTheChestOfAWonSeriesAndNothingElse) {
    progress().Validate();
    const int prize = LockPrizeMasks(1)[0];
    EventColor::Initialize(Calendar);
    EventColor::StartActiveStage(false);
    EventColor::CompleteActiveStage(true);
    // With time left and stages still open, the call must neither pay nor reset anything; the
    // first stage stays won.
    EXPECT_EQ(EventColor::CompleteAndPay(), EventPrize()) << "a series that runs on is not completed";
    EXPECT_TRUE(EventColor::firstStageCompleted());

    Skip(2 * Day);
    ASSERT_TRUE(EventColor::timeIsOver());
    // The time is up after a single win, so the series closes without a chest and without counting
    // toward the achievement.
    EXPECT_EQ(EventColor::CompleteAndPay(), EventPrize());
    EXPECT_EQ(progress().AchievementProgress(AchievementType::CompleteColorQuest), 0);
    EXPECT_FALSE(EventColor::started());

    Skip(2 * Day);
    EventColor::StartNewEvent();
    while (EventColor::activeStageData())
        EventColor::CompleteActiveStage(true);
    // A series that is won can be completed at once, without waiting for the time to run out.
    EXPECT_EQ(EventColor::CompleteAndPay(),
              (EventPrize{EventPrize::NoPlace, {RewardType::ChestEpic, 1}, prize}));
    EXPECT_EQ(progress().AchievementProgress(AchievementType::CompleteColorQuest), 1);
    EXPECT_FALSE(EventColor::allStagesCompleted());
}

TEST_F(EventColorTest, AFullPacksChestIsAddedToTheChestsOnce) {
    EventColor::Initialize(Calendar);
    const int chests = progress().chestsCount;
    const int size = EventColorSettings::Instance().ImagesPackSize(1);
    for (int image = 0; image < size; ++image) {
        // Asked before each picture is added, so even a pack that lacks only its last one is
        // refused.
        EXPECT_FALSE(EventColor::PayPackChest(1)) << image;
        EventColor::gallery().AddImage(1, image, 0);
    }
    EXPECT_TRUE(EventColor::PayPackChest(1));
    EXPECT_FALSE(EventColor::PayPackChest(1));
    EXPECT_EQ(progress().chestsCount - chests, 1);
    EXPECT_TRUE(EventColor::gallery().RewardClaimed(1));
}

TEST_F(EventColorTest, APackThatGrowsOffersItsChestAgain) {
    // A gallery of its own, separate from the saved one that EventColor works on.
    EventColorGallery gallery;
    const int size = EventColorSettings::Instance().ImagesPackSize(2);
    for (int image = 0; image < size; ++image) {
        EXPECT_FALSE(gallery.AnyRewardAvailable());
        gallery.AddImage(2, image, 1);
        gallery.AddImage(2, image, 3);
    }
    // Each picture was added twice, first with color 1 and then with 3. The first color stays.
    EXPECT_EQ(gallery.ColorIndex(2, 0), 1);
    EXPECT_TRUE(gallery.AnyRewardAvailable());
    gallery.ClaimReward(2);
    // A claim is stored as the pack and its number of pictures, "2:6" for a pack of six. When the
    // pack grows to seven, that record no longer covers it, and the chest is on offer again once
    // the seventh picture is in.
    EXPECT_THAT(gallery.rewards, testing::ElementsAre("2:" + std::to_string(size)));
    EXPECT_FALSE(gallery.RewardAvailable(2));

    Adjust<EventColorSettings>([](auto& settings) { settings.levelsImagesPacks[2].images.emplace_back(); });
    // The index that was one past the end now belongs to the added picture. Color 99 doesn't
    // exist, so looking it up falls back on the first set of colors.
    gallery.AddImage(2, size, 99);
    EXPECT_TRUE(gallery.RewardAvailable(2));
    EXPECT_EQ(EventColorSettings::Instance().ColorsWithIndex(99).imageFg,
              EventColorSettings::Instance().levelsColors[0].imageFg);
}

TEST_F(EventGemsTest, EveryDeviceDrawsTheSameStagesWithoutDisturbingOtherDraws) {
    // Drawing the stages must leave the game's random stream exactly as it was, or everything
    // drawn later would shift.
    const RandomStream before = Random::stream();
    EventGems::Initialize(Weekly);
    EXPECT_EQ(Random::stream(), before);
    const std::vector<LevelDataEventGems> stages = EventGems::GetStagesList();
    EXPECT_LT(stages[0].stageIndex, 5);
    EXPECT_LT(stages[1].stageIndex, 11);
    EXPECT_EQ(CountDistinct(stages, &LevelDataEventGems::stageIndex), 7u);
    EXPECT_EQ(CountDistinct(stages, &LevelDataEventGems::colorsIndex), 7u);
    // The wall types take turns and start over after wallTypesCount stages.
    EXPECT_EQ(stages.at(GameplayConstants::Instance().wallTypesCount).wallsIndex, stages[0].wallsIndex);
    EXPECT_EQ(EventGems::gemsTarget(), 14);

    // Neither another seed nor an emptied state may change the stages, so they can depend only on
    // the calendar. The next period has to bring a different list.
    Random::Seed(99);
    progress().eventGemsState.ResetState();
    Restart<EventGems>(Weekly);
    EXPECT_EQ(ToJson(EventGems::GetStagesList()), ToJson(stages));
    Skip(Weekly.period());
    EventGems::Complete();
    EXPECT_NE(ToJson(EventGems::GetStagesList()), ToJson(stages));
}

TEST_F(EventGemsTest, OneStageOpensEachDay) {
    EventGems::Initialize(Weekly);
    for (int day = 0; day < 7; ++day) {
        EXPECT_FALSE(EventGems::canBeCompleted());
        // The next stage opens exactly when a full day has passed, so the clock is set to that
        // second.
        SetTime(EventsEpoch + day * Day);
        ASSERT_TRUE(EventGems::hasStageToPlay());
        EventGems::StartActiveStage(false);
        EventGems::CompleteActiveStage(true);
        EXPECT_FALSE(EventGems::hasStageToPlay());
        // On the last day all stages are won, but its gems are still unclaimed at this point.
        // Claiming them brings the total to 7 * 2 = 14.
        EXPECT_FALSE(EventGems::allStagesClaimed());
        EventGems::ClaimStageGems(EventGems::completedStageData().index);
    }
    EXPECT_TRUE(EventGems::canBeCompleted());
    EXPECT_EQ(EventGems::attempts(), 0);
    EXPECT_EQ(EventGems::claimedGemsCount(), 14);
}

TEST_F(EventGemsTest, CompletingPaysAnEpicChestOnlyForAWonSeries) {
    progress().Validate();
    const int prize = LockPrizeMasks(1)[0];
    EventGems::Initialize(Weekly);
    EventGems::CompleteActiveStage(true);
    Skip(Weekly.period());
    ASSERT_TRUE(EventGems::timeIsOver());
    EXPECT_EQ(EventGems::CompleteAndPay(), EventPrize());
    EXPECT_EQ(progress().AchievementProgress(AchievementType::CompleteGemsSeeker), 0);

    // Completing the lost series has already begun the next one, so no call to start it is needed
    // here.
    ASSERT_TRUE(EventGems::inProgress());
    for (int day = 0; day < 7; ++day) {
        Skip(Day);
        EventGems::CompleteActiveStage(true);
    }
    ASSERT_TRUE(EventGems::allStagesCompleted());
    // No gems were claimed in this test: winning the seven stages is enough for the chest.
    EXPECT_EQ(EventGems::CompleteAndPay(),
              (EventPrize{EventPrize::NoPlace, {RewardType::ChestEpic, 1}, prize}));
    EXPECT_EQ(progress().AchievementProgress(AchievementType::CompleteGemsSeeker), 1);
}

TEST_F(EventLavaTest, SurvivorsOfDistinctLateStagesShareThePrize) {
    // With a rate of 1 all three players reach the top and share 1000 as 333 each, the remainder
    // being dropped. With 0 both rivals fall and the player takes it all.
    for (const auto& [winRate, share] : {std::pair{1.0f, 333}, {0.0f, 1000}}) {
        Adjust<EventLavaSettings>([rate = winRate](auto& settings) {
            settings.botsWinRate = rate;
            settings.playersCount = 3;
            settings.stagesCount = 49;
            settings.grandPrize = 1000;
        });
        // Reset before the restart, so that the tower is built anew from the changed settings.
        progress().eventLavaState.ResetState();
        Restart<EventLava>();
        std::set<int> climbed;
        while (!EventLava::canBeCompleted()) {
            climbed.insert(EventLava::activeStage());
            EventLava::CompleteActiveStage(true);
        }
        EXPECT_EQ(climbed.size(), 49u);
        // The set is sorted, so this is the lowest stage that came up; none before 101 may appear.
        EXPECT_EQ(*climbed.begin(), 101);
        EXPECT_FALSE(EventLava::failed());
        EXPECT_EQ(EventLava::reward(), share);
    }
    // Refers to the second round, in which both rivals fell on the first stage.
    EXPECT_EQ(EventLava::GravesValue(0), 2);
}

TEST_F(EventLavaTest, CompletingCreditsTheShareOfThoseWhoReachTheTop) {
    Adjust<EventLavaSettings>([](auto& settings) {
        settings.botsWinRate = 0;
        settings.playersCount = 3;
        settings.stagesCount = 2;
        settings.grandPrize = 1000;
    });
    progress().Validate();
    // The win comes first on purpose: the achievement it earns must still stand at 1 after the
    // fall, which adds nothing.
    for (const bool fall : {false, true}) {
        progress().eventLavaState.ResetState();
        Restart<EventLava>();
        const int coins = progress().coinsBuffer;
        EventLava::CompleteActiveStage(true);
        EventLava::CompleteActiveStage(!fall);
        ASSERT_TRUE(EventLava::canBeCompleted());
        const EventPrize expected =
            fall ? EventPrize()
                 : EventPrize{EventPrize::NoPlace, {RewardType::Coins, 1000}, EventPrize::NoMask};
        EXPECT_EQ(EventLava::CompleteAndPay(), expected) << fall;
        EXPECT_EQ(progress().coinsBuffer - coins, fall ? 0 : 1000) << fall;
        EXPECT_EQ(progress().AchievementProgress(AchievementType::CompleteLava), 1) << fall;
        EXPECT_FALSE(EventLava::canBeCompleted());
    }
}

TEST_F(EventLavaTest, QuittingDuringAStageLosesItAndStopsTheTower) {
    EventLava::Initialize(Calendar);
    EventLava::CompleteActiveStage(true);
    EventLava::RedeemNewStage();
    EventLava::StartLavaStage();
    // The restart comes in the middle of a stage, and the tower counts that stage as lost.
    Restart<EventLava>();
    EXPECT_TRUE(EventLava::failed());
    EXPECT_TRUE(EventLava::animate());
    // A win reported after the fall is ignored: two stages have been played and the player's score
    // stays at the one that was passed.
    EventLava::CompleteActiveStage(true);
    EXPECT_EQ(EventLava::stagesPlayed(), 2);
    EXPECT_EQ(EventLava::user()->score1, 1);
}

TEST_F(EventLavaTest, DoesNotBeginWithoutStages) {
    // The stages are removed before Initialize, which then has nothing to build a tower from and
    // must leave the event unstarted.
    UseStages(0);
    EventLava::Initialize(Calendar);
    EXPECT_FALSE(EventLava::started());
}

} // namespace

} // namespace quillrun
