/*
 * Exercises the flag race and the dice board, both of which pit the player against simulated
 * rivals. Rivals move when the event is updated or restarted after the clock has advanced, one
 * play for each period that has passed. Their new result goes to score1 first, and a redeem call
 * then carries it over to the displayed score. The tests fix the rivals' pace or write straight
 * into the saved state in progress(), so that places and landings can be predicted. An event has
 * to be initialized and started before its rivals or the player can move.
 */
#include "app/Events/EventRace/EventRace.h"
#include "app/Events/EventRoad/EventRoad.h"
#include "tests/app/Events/EventsTest.h"

namespace quillrun {
namespace {

using testing::ElementsAre;

class RacesTest : public EventsTest {
protected:
    /// Four flags an hour for every rival.
    static void UseSteadyRivals(int flagsTarget) {
        // The settings change before Initialize, so that the rivals are set up with the steady
        // pace.
        Adjust<EventRaceSettings>([&](auto& settings) {
            settings.flagsTarget = flagsTarget;
            settings.botsPlayPeriodRangeMinutes.fill({15, 15});
            settings.botsScoreIncrementRange.fill({1, 1});
        });
        EventRace::Initialize(Calendar);
    }

    /// Step 2 has a chest and a ladder to 4, which has a chest too; step 6 leads to the goal.
    static void StartSmallBoard() {
        Adjust<EventRoadSettings>([](auto& settings) {
            // Step n is element n - 1, and a goToStep of 0 means no ladder. Positions count from
            // 1, with 0 for a player who hasn't moved, while the chest methods take the element's
            // index: the chest on step 4 is number 3.
            settings.steps = {{}, {true, 4}, {}, {true, 0}, {}, {false, 8}, {}, {true, 0}};
        });
        EventRoad::Initialize(Calendar);
        EventRoad::StartEvent();
    }

    // Writes through to the saved board, so a test can put a rival on a step without waiting for
    // its dice.
    static EventPlayerData& rival() { return progress().eventRoadState.players[0]; }
};

TEST_F(RacesTest, RivalsWaitForTheStartAndThenReplayEveryMissedPlay) {
    UseSteadyRivals(20);
    // Five hours would be worth 20 flags, the whole target, if the wait before the start counted.
    Skip(5 * Hour);
    EventRace::UpdateState();
    EXPECT_FALSE(EventRace::IsScoreChanged());
    EventRace::StartRace();
    EXPECT_THAT(EventRace::allRanks(), ElementsAre(3, 1, 0, 2, 4));

    Skip(Hour);
    Restart<EventRace>();
    EventRace::IncrementFlags(4);
    // Four plays in the hour give every rival 4 flags, level with the player. The tie puts the
    // player in the middle of the five racers.
    EXPECT_EQ(EventRace::realRank(), 2);
    EventRace::RedeemNewScores();
    EXPECT_THAT(EventRace::allScores(), testing::Each(4));
}

TEST_F(RacesTest, TheFirstAtTheGoalStopsTheRivalsButNotThePlayer) {
    UseSteadyRivals(20);
    EventRace::StartRace();
    Skip(Day);
    EventRace::UpdateState();
    EXPECT_TRUE(EventRace::canBeCompleted());
    EventRace::IncrementFlags(25);
    EventRace::RedeemNewScores();
    // The first rival to reach 20, after five hours, ends the race for the other three at 19. The
    // player may still add flags, but 25 is cut to the target of 20, and being second there gives
    // rank 1.
    EXPECT_THAT(EventRace::allScores(), testing::UnorderedElementsAre(19, 19, 19, 20, 20));
    EXPECT_EQ(EventRace::realRank(), 1);
}

TEST_F(RacesTest, CompletingPaysTheFirstThreePlacesOfAFinishedRace) {
    struct Case {
        int ahead;
        bool finished;
        EventPrize paid;
    };
    const Case cases[] = {
        {0, true, {0, {RewardType::ChestEpic, 1}, 0}},
        {1, true, {1, {RewardType::Coins, 600}, EventPrize::NoMask}},
        {2, true, {2, {RewardType::Coins, 300}, EventPrize::NoMask}},
        {3, true, {}},
        {0, false, {}},
    };
    for (const Case& c : cases) {
        SetTime(EventsEpoch + 60);
        // Both the saved state and the instance go, so that Initialize begins a new race instead
        // of resuming the one just paid.
        progress().eventRaceState = {};
        EventRace::DestroyInstance();
        const std::vector<int> masks = LockPrizeMasks(1);
        UseSteadyRivals(20);
        EventRace::StartRace();
        std::vector<EventPlayerData>& racers = progress().eventRaceState.players;
        // The player is found by its flag and not by position. With ahead at 2, the first two
        // rivals get 15, the other two 5 and the player 10, which is place 2.
        for (std::size_t racer = 0, placed = 0; racer < racers.size(); ++racer) {
            if (racers[racer].you)
                racers[racer].score1 = 10;
            else
                racers[racer].score1 = placed++ < static_cast<std::size_t>(c.ahead) ? 15 : 5;
        }
        progress().eventRaceState.finished = c.finished;
        // A race that nobody finished can be completed once its time is up, but even its leader
        // gets nothing.
        if (!c.finished)
            SetTime(now() + EventRace::timeLeft());
        ASSERT_TRUE(EventRace::canBeCompleted()) << c.ahead << c.finished;

        const int buffer = progress().coinsBuffer;
        EventPrize expected = c.paid;
        if (expected.reward.type == RewardType::ChestEpic)
            expected.maskId = masks[0];
        EXPECT_EQ(EventRace::CompleteAndPay(), expected) << c.ahead << c.finished;
        EXPECT_EQ(progress().coinsBuffer - buffer,
                  expected.reward.type == RewardType::Coins ? expected.reward.value : 0);
        EXPECT_FALSE(EventRace::canBeCompleted());
    }
}

TEST_F(RacesTest, TheCatchUpIsBounded) {
    UseSteadyRivals(5000);
    EventRace::StartRace();
    Skip(20 * Day);
    EventRace::UpdateState();
    // Twenty days hold 20 * 24 * 4 = 1920 plays, yet the catch-up gives up after 1000 of them and
    // logs the error. The high target keeps the race from ending first.
    EXPECT_TRUE(log.TakeError("[EventRace] endless loop detected"));
    EXPECT_EQ(EventRace::players()[0].score1, 1000);
}

TEST_F(RacesTest, RivalsStandStillOnceTheRaceIsCompleted) {
    UseSteadyRivals(5000);
    EventRace::StartRace();
    Skip(2 * Day);
    EventRace::UpdateState();
    EXPECT_GT(EventRace::players()[0].score1, 0);
    EventRace::Complete();
    ASSERT_EQ(EventRace::status(), EventStatus::Undefined);
    // A copy, because a reference to the live list would change with it and the comparison would
    // prove nothing.
    const std::vector<EventPlayerData> before = EventRace::players();
    Skip(Day);
    EventRace::UpdateState();
    EXPECT_EQ(ToJson(EventRace::players()), ToJson(before));
}

TEST_F(RacesTest, ARivalsLandingIsResolvedOnce) {
    StartSmallBoard();
    rival().score1 = 2;
    // The landing on step 2 takes its chest and climbs to 4. Resolving it again from there would
    // take the chest of step 4 as well, which the checks below rule out.
    EventRoad::RedeemBotPosition(0);
    EventRoad::RedeemBotPosition(0);
    EXPECT_EQ(rival().score, 4);
    EXPECT_FALSE(EventRoad::IsChestAvailable(1));
    EXPECT_TRUE(EventRoad::IsChestAvailable(3));

    rival().score1 = 6;
    EventRoad::RedeemBotPosition(0);
    EXPECT_TRUE(EventRoad::finished());
    // A rival has climbed from 6 to 8 and finished the board, so the player's move is ignored.
    EventRoad::IncrementUserPosition(3);
    EXPECT_EQ(EventRoad::userPosition(), 0);
}

TEST_F(RacesTest, ThePlayerMayJumpOntoTheLastStep) {
    StartSmallBoard();
    EventRoad::IncrementDices(3);
    EventRoad::IncrementUserPosition(6);
    // Moving doesn't climb the ladder on step 6 by itself; ResetUserPosition puts the player on
    // its top.
    EXPECT_FALSE(EventRoad::canBeCompleted());
    EventRoad::ResetUserPosition(8);
    EXPECT_TRUE(EventRoad::canBeCompleted());

    Skip(4 * Day);
    EventRoad::Complete();
    EventRoad::StartEvent();
    // The three dice left over from the old board must not carry over to the new one.
    EXPECT_EQ(EventRoad::dicesCount(), 0);
    EXPECT_EQ(EventRoad::userPosition(), 0);
}

TEST_F(RacesTest, TheLandingStepsChestIsPaidOnceAndTheLastOneIsEpic) {
    progress().Validate();
    const int prize = LockPrizeMasks(1)[0];
    StartSmallBoard();
    const int chests = progress().chestsCount;
    EventRoad::IncrementUserPosition(1);
    EXPECT_EQ(EventRoad::PayChest(0), EventPrize()) << "a step without a chest";
    EventRoad::IncrementUserPosition(1);
    const EventPrize boardChest{EventPrize::NoPlace, {RewardType::Chest, 1}, EventPrize::NoMask};
    EXPECT_EQ(EventRoad::PayChest(1), boardChest);
    EXPECT_EQ(EventRoad::PayChest(1), EventPrize()) << "a chest that is taken";
    EXPECT_EQ(progress().chestsCount - chests, 1);
    EXPECT_TRUE(EventRoad::IsChestAvailable(3)) << "the ladder's top keeps its chest";

    EventRoad::IncrementUserPosition(6);
    ASSERT_EQ(EventRoad::userPosition(), 8);
    EXPECT_EQ(EventRoad::PayChest(7), (EventPrize{EventPrize::NoPlace, {RewardType::ChestEpic, 1}, prize}));
    // The epic chest is reported as a prize but isn't added to the ordinary chests, so the count
    // stays at one.
    EXPECT_EQ(progress().chestsCount - chests, 1);

    EventRoad::CompleteAndCount();
    EXPECT_EQ(progress().AchievementProgress(AchievementType::CompleteFortuneMaze), 1);
    EXPECT_FALSE(EventRoad::canBeCompleted());
}

TEST_F(RacesTest, RivalsWalkOnAfterTheTimeUntilOneArrives) {
    EventRoad::Initialize(Calendar);
    // Starts one hour before the two days are up, so nearly all of the walking happens after the
    // end.
    Skip(2 * Day - Hour);
    EventRoad::StartEvent();
    Skip(9 * Day);
    EventRoad::UpdateState();
    // Counts the rivals whose score1 equals the last step. Exactly one means that they kept
    // walking after the time ran out and stopped at the first arrival.
    EXPECT_EQ(std::ranges::count(EventRoad::players(), EventRoadSettings::Instance().stepsCount(),
                                 &EventPlayerData::score1),
              1);
}

} // namespace

} // namespace quillrun
