/*
 * Follows a season from its first crown to the start of the next season. Crowns unlock the steps
 * of a reward track and, once the last step is reached, can be turned into coins by the forge;
 * missions drawn from templates count progress and pay crowns. The tests install a short track or
 * plant missions in the saved state, move the clock, and compare what the event reports with the
 * player's progress. Adjusted settings go in before `Initialize`, which sets up the track and
 * missions.
 */
#include "app/Events/EventSeason/EventSeason.h"

#include "tests/app/Events/EventsTest.h"

namespace quillrun {
namespace {

using enum EventSeasonMissionType;
using enum RewardType;
using MissionId = EventSeasonMissionId;

class EventSeasonTest : public EventsTest {
protected:
    static constexpr EventInfo Seasons{EventsEpoch, 14, 21, 1};

    static EventSeasonState& state() { return progress().eventSeasonState; }

    // Three steps costing 10, 20 and 30 crowns, 60 together, with two rewards each. Three of the
    // six rewards are masks, which lets a test run out of them.
    static void UseShortTrack() {
        Adjust<EventSeasonSettings>([](auto& settings) {
            settings.crownsToCoinsRate = 10;
            settings.rewardsPairs = {{10, {{{Coins, 5}, {Mask, 1}}}},
                                     {20, {{{Mask, 1}, {Energy, 5}}}},
                                     {30, {{{Mask, 1}, {Shield, 2}}}}};
        });
    }

    // Returns a set, so a template drawn twice is counted once and the size falls short of the
    // number of missions.
    static std::set<int> Drawn(std::initializer_list<EventSeasonMissionType> types) {
        std::set<int> templates;
        for (const EventSeasonMissionType type : types) {
            for (const EventSeasonMission& mission : state().MissionsValues(type))
                templates.insert(mission.index);
        }
        return templates;
    }

    /// The shipped templates are in the order of their ids.
    static void Assign(EventSeasonMissionType type, MissionId id) {
        state().MissionsValues(type)[0] = {static_cast<int>(id), 0, false, {}};
    }
};

/// A calendar without a length leaves the season unavailable, which is told once in the log.
TEST_F(EventSeasonTest, ACalendarWithoutALengthLeavesTheSeasonUnavailable) {
    EventSeason::Initialize(EventInfo{EventsEpoch, 0, 21, 1});
    EXPECT_EQ(EventSeason::status(), EventStatus::NotAvailable);
    EXPECT_EQ(EventSeason::timeLeft(), 0);
    EXPECT_THAT(log.lines(), testing::Contains(testing::HasSubstr("[EventSeason] Event is NOT available")));
}

TEST_F(EventSeasonTest, CrownsUnlockStepsAndThenTheForge) {
    UseShortTrack();
    EventSeason::Initialize(Seasons);
    // Each step is paid from the crowns left over by the one before. 25 crowns pay the first 10
    // and leave 15 of 20; 35 more make 60, which fills the track. Further crowns leave the track
    // as it is and show up in the forge.
    for (const auto& [gain, index, collected, target] :
         {std::tuple{0, -1, 0, 10}, {25, 0, 15, 20}, {35, 2, 30, 30}, {15, 2, 30, 30}}) {
        EventSeason::AddCrowns(gain);
        EXPECT_EQ(std::tuple(EventSeason::activeRewardIndex(), EventSeason::crownsCollected(),
                             EventSeason::crownsTarget()),
                  std::tuple(index, collected, target));
        EXPECT_EQ(EventSeason::coinForgeAvailable(), index == 2);
    }
    // All 75 crowns count, including those that unlocked steps, at 10 coins each. Redeeming starts
    // the count anew, so the 15 crowns that follow are worth 150.
    EXPECT_EQ(EventSeason::coinForgeReward(), 750);
    EventSeason::RedeemCoinForgeReward();
    EventSeason::AddCrowns(15);
    EXPECT_EQ(EventSeason::coinForgeReward(), 150);
}

TEST_F(EventSeasonTest, UsingTheForgeDoesNotForfeitUnclaimedRewards) {
    UseShortTrack();
    EventSeason::Initialize(Seasons);
    EventSeason::AddCrowns(60);
    EventSeason::RedeemCoinForgeReward();
    // The season lasts 14 days, so it is over by now, and its unclaimed rewards are what keeps it
    // from completing silently. Slots 0 to 5 map to step and column as 0/0, 0/1, 1/0 and so on.
    Skip(21 * Day);
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_FALSE(EventSeason::completesSilently());
        EventSeason::ClaimReward(slot / 2, slot % 2);
    }
    EXPECT_TRUE(EventSeason::completesSilently());

    EventSeason::Complete();
    EXPECT_EQ(EventSeason::status(), EventStatus::Undefined);
    EventSeason::StartNewEvent();
    EXPECT_EQ(EventSeason::activeRewardIndex(), -1);
    EXPECT_TRUE(EventSeason::inProgress());
}

TEST_F(EventSeasonTest, WhatCannotBeGivenBecomesAChest) {
    const std::vector<int> masks = LockPrizeMasks(2);
    UseShortTrack();
    EventSeason::Initialize(Seasons);
    EXPECT_THAT(state().masksForSale(), testing::UnorderedElementsAreArray(masks));
    const auto reward = [](int step, int column) {
        const EventSeasonReward& saved = EventSeason::rewardsList()[step].rewards[column];
        return Reward{saved.type, saved.value};
    };
    // The track asks for three masks and two are to be had, so the third becomes a chest. The
    // energy of the second step becomes one too.
    EXPECT_EQ(reward(1, 1), (Reward{Chest, 1}));
    EXPECT_EQ(reward(2, 0), (Reward{Chest, 1}));

    EventSeason::ClaimReward(0, 1);
    // The ownership override reads `unowned` at each call, so from here on the player owns every
    // mask. The claimed mask stays as it was, while the unclaimed one has to be replaced.
    unowned.clear();
    EventSeason::UpdateRewardsList();
    EXPECT_EQ(reward(0, 1).type, Mask);
    EXPECT_EQ(reward(1, 0), (Reward{Chest, 1}));
}

/// Each kind of reward that the track holds reaches the player when it is granted, once; a kind that the
/// track never gives is only marked claimed.
TEST_F(EventSeasonTest, GrantingARewardGivesItToThePlayerOnce) {
    const std::vector<int> masks = LockPrizeMasks(1);
    Adjust<EventSeasonSettings>([](auto& settings) {
        settings.rewardsPairs = {{10, {{{Coins, 50}, {Shield, 2}}}},
                                 {10, {{{Mask, 1}, {Chest, 2}}}},
                                 {10, {{{BoosterRare, 3}, {Coins, 1}}}}};
    });
    EventSeason::Initialize(Seasons);
    EventSeason::AddCrowns(30);
    // Planted in the saved state after the track was built. This kind must bring the player
    // nothing, hence the gain of 0 in the last case.
    state().rewards[2].rewards[1] = {.type = UpgradeCardMask, .value = 4};
    // A reference, so that the counting functions see the progress as it is after the grant. Coins
    // are summed over `coinsCount` and `coinsBuffer`, so it does not matter which of them receives
    // the reward.
    const GameProgressData& saved = progress();
    struct Case {
        int step;
        int column;
        Reward given;
        std::function<int()> count;
        int gain;
    };
    const int mask = masks.at(0);
    if (!progress().FindMaskState(mask))
        progress().masks.push_back({.id = mask});
    for (const Case& c : {
             Case{0, 0, {Coins, 50}, [&] { return saved.coinsCount + saved.coinsBuffer; }, 50},
             Case{0, 1, {Shield, 2}, [&] { return saved.pwShieldsCount; }, 2},
             Case{1, 0, {Mask, mask}, [&] { return saved.IsMaskPurchased(mask) ? 1 : 0; }, 1},
             Case{1, 1, {Chest, 2}, [&] { return saved.chestsCount; }, 2},
             Case{2, 0, {BoosterRare, 3}, [&] { return static_cast<int>(saved.boosterPacks.size()); }, 3},
             Case{2, 1, {UpgradeCardMask, 4}, [&] { return saved.coinsCount + saved.coinsBuffer; }, 0},
         }) {
        SCOPED_TRACE(testing::Message() << c.step << "/" << c.column);
        const int before = c.count();
        const std::optional<EventSeasonReward> granted = EventSeason::GrantReward(c.step, c.column);
        ASSERT_TRUE(granted.has_value());
        EXPECT_EQ((Reward{granted->type, granted->value}), c.given);
        EXPECT_EQ(c.count() - before, c.gain);
        EXPECT_TRUE(EventSeason::RewardClaimed(c.step, c.column));
    }
    EXPECT_FALSE(EventSeason::GrantReward(3, 0).has_value()) << "past the track";
    EXPECT_FALSE(EventSeason::GrantReward(0, 2).has_value()) << "past the columns";
}

/// The forge pays every crown not yet paid for, and then only those earned since.
TEST_F(EventSeasonTest, TheForgePaysCoinsForTheCrownsNotYetPaidFor) {
    UseShortTrack();
    EventSeason::Initialize(Seasons);
    const auto coins = [] { return progress().coinsCount + progress().coinsBuffer; };
    EventSeason::AddCrowns(120);
    const int before = coins();
    EXPECT_EQ(EventSeason::GrantCoinForgeReward(), 1200);
    EXPECT_EQ(coins() - before, 1200);
    EXPECT_EQ(EventSeason::crowns(), 0);
    EXPECT_EQ(EventSeason::GrantCoinForgeReward(), 0) << "nothing left to pay";
    EventSeason::AddCrowns(15);
    EXPECT_EQ(EventSeason::GrantCoinForgeReward(), 150);
    EXPECT_EQ(coins() - before, 1350);
}

TEST_F(EventSeasonTest, MissionsCountUpToTheirTargetsAndPayCrowns) {
    EventSeason::Initialize(Seasons);
    Assign(Daily, MissionId::CollectDots);
    Assign(Weekly, MissionId::CollectDots);
    Assign(Season, MissionId::CompleteStages);
    const int target = EventSeason::dailyMissions()[0].target;
    EventSeason::IncrementMissionValue(MissionId::CollectDots, target - 1);
    EXPECT_FALSE(EventSeason::hasMissionsToClaim());
    // The daily mission stops at its target, while the weekly one, whose target is higher, goes on
    // to target - 1 + 7 = target + 6.
    EventSeason::IncrementMissionValue(MissionId::CollectDots, 7);
    EXPECT_EQ(EventSeason::dailyMissions()[0].value, target);
    EXPECT_EQ(EventSeason::weeklyMissions()[0].value, target + 6);
    EXPECT_TRUE(EventSeason::hasMissionsToClaim());

    const int paid = 2 * EventSeasonSettings::Instance().dailyMissionsReward;
    EXPECT_EQ(EventSeason::ClaimMissionReward(Daily, 99, false), 0);
    EXPECT_EQ(EventSeason::ClaimMissionReward(Daily, 0, true), paid);
    EXPECT_EQ(EventSeason::crowns(), paid);
    EXPECT_FALSE(EventSeason::hasMissionsToClaim());

    // The repeated 12 and the negative stage are not counted, while stage 0 is, which makes 2.
    for (const int stage : {12, 12, -1, 0})
        EventSeason::IncrementUniqueMissionValue(MissionId::CompleteStages, stage);
    EXPECT_EQ(EventSeason::seasonMissions()[0].value, 2);

    EventSeason::Mission score;
    score.id = MissionId::GainScoreInArcade;
    score.firstTarget = 1000;
    score.step = 500;
    EXPECT_EQ(score.CalculateTarget(Daily, 1, 3), 4500);
}

TEST_F(EventSeasonTest, EveryDrawAvoidsRepeatsAndKeepsDailyMissionsDaily) {
    for (int season = 0; season < 20; ++season) {
        SetTime(EventsEpoch + season * Seasons.period() + 60);
        state().ResetState();
        Restart<EventSeason>(Seasons);
        EXPECT_EQ(Drawn({Daily, Weekly, Season}).size(),
                  state().missionsDay.size() + state().missionsWeek.size() + state().missionsSeason.size());
        // The old templates have to be noted before `redraw`, which replaces the missions in
        // place. Afterwards the first mission must use none of them, and no weekly or season
        // mission may have received a template marked `dailyOnly`.
        const auto expectNew = [](EventSeasonMissionType type, auto redraw) {
            const std::set<int> before = Drawn({type});
            redraw();
            EXPECT_FALSE(before.contains(state().MissionsValues(type)[0].index));
            for (const int index : Drawn({Weekly, Season}))
                EXPECT_FALSE(EventSeasonSettings::Instance().missions()[index].dailyOnly);
        };
        expectNew(Season, [] { EventSeason::SkipMission(Season, 0); });
        expectNew(Daily, EventSeason::StartNewDailyRound);
        EXPECT_EQ(EventSeason::dailyMissionsRound(), 2);

        // Eight days and a minute into the season the second week has begun, and 14 - 8 = 6 days
        // less that minute remain of it. The daily round, which the redraw above raised to 2,
        // falls back to 1.
        Skip(8 * Day);
        expectNew(Weekly, EventSeason::UpdateStatus);
        EXPECT_EQ(EventSeason::dailyMissionsRound(), 1);
        EXPECT_EQ(EventSeason::timeToRefreshDailyMissions(), Day - 60);
        EXPECT_EQ(EventSeason::timeToRefreshWeeklyMissions(), 6 * Day - 60);
    }
}

TEST_F(EventSeasonTest, TooFewTemplatesAreReportedAndReused) {
    Adjust<EventSeasonSettings>([](auto& settings) {
        // Three missions are wanted from two templates, so one template has to serve twice.
        settings.allMissions.resize(2);
        settings.dailyMissionsCount = settings.weeklyMissionsCount = settings.seasonMissionsCount = 1;
    });
    EventSeason::Initialize(Seasons);
    EXPECT_TRUE(log.TakeError("too few mission templates"));
    EXPECT_EQ(EventSeason::seasonMissions().size(), 1u);
}

} // namespace

} // namespace quillrun
