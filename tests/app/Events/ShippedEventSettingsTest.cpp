/*
 * Checks the settings and resources that the game is delivered with, instead of values made up for
 * a test. Most tests read the settings singletons and compare them with one another, with the text
 * table or with the stage data, so a change to one asset that no longer fits another fails here.
 * Two go further and simulate: one runs a hundred flag races, the other walks the dice board a
 * thousand times. Where text or mazes are needed, the localization and the stages have to be
 * loaded first.
 */
#include "app/Events/EventMask/EventMaskSettings.h"
#include "core/Constants/GameplayConstants.h"
#include "core/StagesGenerator/StageBytes.h"
#include "engine/Storage/Resources.h"
#include "helpers/Localization/LocalizationManager.h"
#include "tests/app/Events/AllEvents.h"
#include "tests/app/Events/EventsTest.h"

namespace quillrun {
namespace {

using ShippedEventSettings = EventsTest;
using enum RewardType;
using namespace testing;

// A lookup that gives back nothing or the key itself counts as a missing entry.
bool IsInTable(const std::string& key) {
    const std::string text = LocalizationManager::Instance().GetTextValue(key);
    return !text.empty() && text != key;
}

TEST_F(ShippedEventSettings, FallbackCalendarsEqualTheTunedOnes) {
    // The lambda is called once per event type, and key is the pointer to that event's member in
    // the remote values. A default-constructed QvRemoteConfigValues holds the fallback text, which
    // has to parse to the same calendar as the settings.
    ForEachEvent([]<class Event, class State>(auto key) {
        EXPECT_EQ(FromJson<EventInfo>(QvRemoteConfigValues().*key), Event::Settings::Instance().eventInfo)
            << TypeName(typeid(Event));
    });
    EXPECT_GT(EventMaskSettings::Instance().eventDurationDays, 0);
}

TEST_F(ShippedEventSettings, OpponentsHaveNamesFacesAndSanePaces) {
    // A set drops repeated names, so the size of 150 counts distinct ones.
    std::set<std::string> names;
    for (const auto& bot : BotsSettings::Instance().botsNamesEn.bots)
        names.insert(bot.name);
    EXPECT_THAT(names, AllOf(SizeIs(150), Each(SizeIs(Le(11u)))));
    EXPECT_THAT(BotsSettings::Instance().botsIconsMale, AllOf(SizeIs(16), Each(Ne(Sprite()))));
    EXPECT_THAT(BotsSettings::Instance().botsIconsFemale, AllOf(SizeIs(16), Each(Ne(Sprite()))));

    // The element type is spelled out because these are pointers to different classes, from which
    // no common type could be deduced.
    for (const BotsPace* pace : std::initializer_list<const BotsPace*>{
             &EventScullsSettings::Instance(), &EventSnakeSettings::Instance(),
             &EventRaceSettings::Instance(), &EventRoadSettings::Instance()}) {
        for (const EventRange& minutes : pace->botsPlayPeriodRangeMinutes)
            EXPECT_THAT(minutes.from, AllOf(Ge(2), Le(minutes.to)));
    }
    for (const GradeRanges* gains : {&EventScullsSettings::Instance().botsScoreIncrementRange,
                                     &EventRaceSettings::Instance().botsScoreIncrementRange,
                                     &EventRoadSettings::Instance().botsScoreIncrementRange}) {
        for (const EventRange& gain : *gains)
            EXPECT_THAT(gain.from, AllOf(Ge(0), Le(gain.to)));
    }
    // Both ends are left out: at 0 no opponent gets past a stage and at 1 none ever falls.
    EXPECT_THAT(EventLavaSettings::Instance().botsWinRate, AllOf(Gt(0.f), Lt(1.f)));
}

TEST_F(ShippedEventSettings, PrizesCanBeGranted) {
    for (const LeagueSettings* league : std::initializer_list<const LeagueSettings*>{
             &EventScullsSettings::Instance(), &EventSnakeSettings::Instance()}) {
        EXPECT_EQ(league->playersCount, 50);
        for (const EventRewardRange& row : league->rewards) {
            EXPECT_THAT(row.reward.type,
                        Not(AnyOf(None, ChestRare, ChestLegendary, UpgradeCardPowerup, UpgradeCardMask)));
            EXPECT_GE(row.reward.value, 1);
        }
    }
    // The prize is divided among the survivors in whole coins. With at least one coin per player,
    // nobody's share rounds down to 0 even if all survive.
    EXPECT_GE(EventLavaSettings::Instance().grandPrize, EventLavaSettings::Instance().playersCount);
}

TEST_F(ShippedEventSettings, TheSeasonCanBeDrawnAndFinished) {
    LocalizationManager::Instance().Initialize("english");
    const EventSeasonSettings& season = EventSeasonSettings::Instance();
    const auto missions = season.missions();
    ASSERT_EQ(missions.size(), 31u);
    for (const EventSeason::Mission& mission : missions) {
        // The address difference is the mission's index, so the list has to stay in the order of
        // the ids. The loop variable must be a reference for this to work.
        EXPECT_EQ(static_cast<int>(mission.id), &mission - missions.data());
        EXPECT_TRUE(mission.sprite && mission.firstTarget > 0 && IsInTable(mission.descriptionKey()))
            << mission.descriptionKey();
    }
    const int daily = season.dailyMissionsCount, weekly = season.weeklyMissionsCount,
              whole = season.seasonMissionsCount;
    // Missions that aren't daily-only have to fill a day's, a week's and the season's list at once
    // without repeats, and also suffice for two full weekly or two full season lists.
    EXPECT_GE(std::ranges::count(missions, false, &EventSeason::Mission::dailyOnly),
              std::max({daily + weekly + whole, 2 * weekly, 2 * whole}));
    EXPECT_GE(std::ssize(missions), 2 * daily);

    ASSERT_EQ(season.rewardsCount(), 30);
    for (const auto& step : season.rewardsPairs) {
        EXPECT_GE(step.crownsToUnlockStep, 1);
        for (const auto& [type, value] : step.rewards) {
            EXPECT_THAT(type, AnyOf(Coins, Shield, Mask, Chest, BoosterDefault, BoosterRare, BoosterEpic,
                                    BoosterLegendary));
            // A mask is granted once, so its amount must be exactly 1; the other types may pay
            // more.
            EXPECT_TRUE(type == Mask ? value == 1 : value >= 1);
        }
    }
    // Adds up the crowns of 14 daily sets, two weekly sets and one season set. Two thirds of that
    // total must reach index 29, the last of the 30 steps, so a player can miss a third and still
    // finish.
    const int onOffer = 14 * daily * season.dailyMissionsReward + 2 * weekly * season.weeklyMissionsReward +
                        whole * season.seasonMissionsReward;
    EXPECT_EQ(EventSeason::CalculateRewardIndex(onOffer * 2 / 3), 29);
}

TEST_F(ShippedEventSettings, WordsBossesPicturesAndFoodFitTheRuns) {
    LocalizationManager::Instance().Initialize("english");
    const auto& words = EventWordSettings::Instance().words;
    // The set again removes repeats, so there must be 60 distinct words, each made of three to six
    // capital letters.
    EXPECT_THAT(std::set(words.begin(), words.end()), AllOf(SizeIs(60), Each(MatchesRegex("[A-Z]{3,6}"))));
    EXPECT_EQ(EventBossSettings::Instance().bossesCount, 2);
    EXPECT_EQ(EventSnakeSettings::Instance().collectable, GameplayConstants::Instance().snakeFoodSprites);
    // A series gives each of its seven stages a wall color of its own, so there must be at least
    // seven colors.
    EXPECT_THAT(EventGemsSettings::Instance().stagesCount,
                AllOf(7, Le(GameplayConstants::Instance().wallColorsCount())));

    const EventColorSettings& color = EventColorSettings::Instance();
    EXPECT_THAT(color.levelsImagesPacks, Not(IsEmpty()));
    EXPECT_THAT(color.levelsColors, Not(IsEmpty()));
    EXPECT_EQ(color.levelsImagesPacks.size(), 5u);
    for (const auto& pack : color.levelsImagesPacks) {
        EXPECT_THAT(pack.images, SizeIs(6));
        // A series doesn't repeat a picture within its pack, so it can't have more stages than the
        // pack has images.
        EXPECT_THAT(color.stagesCount, AllOf(Ge(1), Le(std::ssize(pack.images))));
        EXPECT_EQ(pack.previews.size(), pack.images.size());
        EXPECT_TRUE(IsInTable(pack.id)) << pack.id;
        for (const Sprite& image : pack.images) {
            // Has to stop the test on a wrong size, because the span below would otherwise read
            // past the pixels.
            ASSERT_EQ(image.size(), Vec2(120, 120)) << pack.id;
            // Both inks take a fair share, so that uncovering it shows a picture and not a field.
            const std::span pixels(image.pixels(), 120 * 120);
            // An eighth of the 14,400 pixels is 1800, and each ink must cover more than that.
            EXPECT_GT(std::ranges::count(pixels, Ink::First), 120 * 120 / 8) << pack.id;
            EXPECT_GT(std::ranges::count(pixels, Ink::Second), 120 * 120 / 8) << pack.id;
        }
    }
}

/// A mission that counts things met in runs can be finished only where the maze or an arcade section has
/// them.
TEST_F(ShippedEventSettings, EveryMissionCountsSomethingThatTheMazesHold) {
    using enum LevelTileType;
    using MissionId = EventSeasonMissionId;
    // Lists the tiles that can advance a mission. One of them in the mazes is enough, so bats that
    // fly in a single direction would satisfy KillBats. A mission that isn't listed passes.
    const std::map<MissionId, std::vector<LevelTileType>> needs = {
        {MissionId::KillBats, {BatRight, BatLeft, BatUp, BatDown}},
        {MissionId::FindHiddenSections, {BonusDoor}},
        {MissionId::DestroyIceBoxes, {Ice}},
        {MissionId::DestroyPipesTraps, {BonusTeethRight, BonusTeethLeft}},
        {MissionId::UseTeleports, {PortalH1, PortalV1}},
        {MissionId::ActivateFillerBlocks, {TimerWall}},
        {MissionId::PassTrampolines, {TramplinDR, TramplinDL, TramplinUR, TramplinUL}},
        {MissionId::RunAwayFromSaws, {BonusWall}},
        {MissionId::DieOnHiddenSpikes, {MSpikes}},
        {MissionId::DieOnSpikes, {Spikes}},
        {MissionId::PassFishes, {Fish}},
        {MissionId::UseShieldAgainstDart, {CannonLeft, CannonRight, CannonUp, CannonDown}},
    };
    // The stages must be preloaded before they are counted and read below.
    StagesLoader& stages = StagesLoader::Instance();
    stages.PreloadStages();
    const SectionLists sections =
        StageBytes::ReadSections(Resources::current().Read(StageBytes::SectionsResource));
    std::set<LevelTileType> met;
    for (const auto& list : sections) {
        for (const TileArray& section : list)
            met.insert(section.begin(), section.end());
    }
    for (int stage = 0; stage < stages.stagesCount(); ++stage) {
        // Held in one variable so that begin and end belong to the same array.
        const TileArray tiles = stages.StageInfo(stage).tiles;
        met.insert(tiles.begin(), tiles.end());
    }

    for (const EventSeason::Mission& mission : EventSeasonSettings::Instance().missions()) {
        const auto need = needs.find(mission.id);
        const auto inMazes = [&](LevelTileType tile) { return met.contains(tile); };
        EXPECT_TRUE(need == needs.end() || std::ranges::any_of(need->second, inMazes))
            << ToString(mission.id);
        // The run lets its wall snakes loose in these sections.
        if (mission.id == MissionId::KillSnakes) {
            // The map has no tile for this mission, so the Snake list of sections is checked
            // directly instead.
            EXPECT_THAT(sections[static_cast<int>(SectionType::Snake)], Not(IsEmpty()));
        }
    }
}

TEST_F(ShippedEventSettings, TheStageListsAreLongEnough) {
    StagesLoader& stages = StagesLoader::Instance();
    stages.PreloadStages();
    const int colorCount = stages.EventStagesCount(StagesLoader::ColorList);
    const int snakeCount = stages.EventStagesCount(StagesLoader::SnakeList);
    const int gemsCount = stages.EventStagesCount(StagesLoader::GemsList);
    // The stages of a color series are all different, so a shorter list could not fill one.
    EXPECT_GE(colorCount, EventColorSettings::Instance().stagesCount);
    EXPECT_EQ(snakeCount, EventSnakeSettings::Instance().stagesCount);
    EXPECT_GE(gemsCount, 22);
    EXPECT_GE(stages.stagesCount(), EventLavaSettings::Instance().stagesCount);
}

TEST_F(ShippedEventSettings, TheFlagRaceLeavesThePlayerHalfADay) {
    const EventInfo& calendar = EventRaceSettings::Instance().eventInfo;
    EventRace::Initialize(calendar);
    int earlyFinishes = 0;
    for (int race = 0; race < 100; ++race) {
        // Each round moves one period on and starts 60 seconds into it, so the races don't overlap
        // in time.
        SetTime(calendar.timestamp + race * calendar.period() + 60);
        // Closes the previous round's race, so that StartNewEvent can begin another.
        EventRace::Complete();
        EventRace::StartNewEvent();
        ASSERT_TRUE(EventRace::inProgress());
        EventRace::StartRace();
        Skip(12 * Hour);
        EventRace::UpdateState();
        // Adds 1 when a rival has reached the target within twelve hours. The pace is random, so
        // up to five such races in a hundred are accepted.
        earlyFinishes += EventRace::finished();
    }
    EXPECT_LE(earlyFinishes, 5);
}

TEST_F(ShippedEventSettings, TheBoardIsSoundAndTakesADaysDice) {
    const EventRoadSettings& road = EventRoadSettings::Instance();
    // Stops here on an empty board, since back() below needs at least one step.
    ASSERT_GT(road.stepsCount(), 0);
    EXPECT_EQ(road.stepsCount() % 8, 0);
    EXPECT_TRUE(road.steps.back().hasChest && road.steps.back().goToStep == 0);
    for (const EventRoadStep& step : road.steps) {
        if (step.goToStep > 0) {
            // Step numbers start at 1, so a ladder to step 4 leads to element 3. A target beyond
            // the board makes at() throw. The target may hold neither a chest nor another ladder,
            // so one climb settles a landing.
            const EventRoadStep& target = road.steps.at(step.goToStep - 1);
            EXPECT_TRUE(!target.hasChest && target.goToStep == 0) << step.goToStep;
        }
    }
    int quickWalks = 0;
    // Each entry pairs a number of rolls with how many of the 1000 simulated walks took that many.
    // More than 850 have to arrive within 24 rolls.
    for (const auto& [rolls, walks] : road.CalculateVariants(1000))
        quickWalks += rolls <= 24 ? walks : 0;
    EXPECT_GT(quickWalks, 850);
}

} // namespace

} // namespace quillrun
