/*
 * Plays whole league events on a simulated clock and checks what EventSculls and EventSnake
 * credit, rank and pay out. A test moves the time, has the league update or restart, and then
 * reads the result through the league's static methods. The saved state behind progress() carries
 * scores and players across Restart, so a restart stands for a relaunch of the game. Settings and
 * owned masks are arranged before a league is initialized, so that its opponents and prize are set
 * up from them.
 */
#include "app/Events/EventSculls/EventSculls.h"
#include "app/Events/EventSnake/EventSnake.h"
#include "tests/app/Events/EventsTest.h"

namespace quillrun {
namespace {

using LeaguesTest = EventsTest;

TEST_F(LeaguesTest, SkullsAreCreditedOnceAndRankOnlyWhenShown) {
    EventSculls::Initialize(Calendar);
    EventSculls::StartGame();
    EventSculls::IncrementScore(100);
    EventSculls::FinishGame();
    Restart<EventSculls>();
    EXPECT_EQ(EventSculls::score(), 100);
    EXPECT_GT(EventSculls::userRank(), 0);

    // The second run gains nothing, so crediting the first run again would show here as a score
    // above 100.
    Skip(2 * Day);
    EventSculls::StartGame();
    EventSculls::FinishGame();
    EXPECT_EQ(EventSculls::score(), 100);
    EXPECT_EQ(EventSculls::userRank(), 0);
}

TEST_F(LeaguesTest, OpponentsStopAtTheEndHoweverLateThePlayerReturns) {
    EventSculls::Initialize(Calendar);
    EventSnake::Initialize(Calendar);
    Skip(41 * Day);
    Restart<EventSculls>();
    Restart<EventSnake>();
    EventSculls::UpdateState();
    EventSnake::UpdateState();

    // Index 0 is the player, hence the subspan. An opponent has played out when its clock lies
    // before the end at two days but one more period would reach or pass it: with a period of one
    // hour, the clock stops in the 48th hour. The two leagues keep that clock in different fields,
    // so the field comes in as a pointer to member.
    const auto expectPlayedOut = [](const std::vector<EventPlayerData>& players,
                                    int EventPlayerData::*clock) {
        for (const EventPlayerData& bot : std::span(players).subspan(1)) {
            EXPECT_LT(bot.*clock, EventsEpoch + 2 * Day);
            EXPECT_GE(bot.*clock + bot.period, EventsEpoch + 2 * Day);
        }
    };
    expectPlayedOut(EventSculls::players(), &EventPlayerData::ts);
    expectPlayedOut(EventSnake::players(), &EventPlayerData::uts);
}

TEST_F(LeaguesTest, OnlyStrongOpponentsChaseAndAPlayIsDueAfterItsPeriod) {
    // Ranges whose ends are equal take the chance out of the opponents' pace: one point every 60
    // minutes.
    Adjust<EventScullsSettings>([](auto& settings) {
        settings.botsPlayPeriodRangeMinutes.fill({60, 60});
        settings.botsScoreIncrementRange.fill({1, 1});
    });
    EventSculls::Initialize(Calendar);
    // Lands exactly on the due moment, so this fails if a play is due only after ts plus the
    // period.
    SetTime(EventSculls::players()[1].ts + Hour);
    EventSculls::UpdateState();
    EXPECT_EQ(EventSculls::players()[1].score, 1);

    // At one point an hour an opponent gains about 24 in a day. A score above 100 therefore comes
    // from chasing the player's 10,000, which is expected of grades up to 1 and of no others.
    EventSculls::IncrementScore(10'000);
    EventSculls::FinishGame();
    Skip(Day);
    EventSculls::UpdateState();
    for (const EventPlayerData& bot : std::span(EventSculls::players()).subspan(1))
        EXPECT_EQ(bot.score > 100, bot.grade <= 1);
}

TEST_F(LeaguesTest, EachLeagueHasAMaskOfItsOwnOrElseAChest) {
    const std::vector<int> masks = LockPrizeMasks(2);
    progress().tutorialComplete = true;
    EventSculls::Initialize(Calendar);
    EventSnake::Initialize(Calendar);
    // Which league gets which mask is left open, but the two together must use both, so neither
    // mask is promised twice.
    EXPECT_THAT((std::vector{EventSculls::prizeMaskId(), EventSnake::prizeMaskId()}),
                testing::UnorderedElementsAreArray(masks));

    // Ownership changes before the signal goes out, so a listener that looks it up already finds
    // the new state.
    unowned.clear();
    DataManager::OnProductPurchased.Raise(ProductId::OfferMasks);
    // Places count from 1 here, whereas EventPrize::place is 0 for the winner.
    EXPECT_EQ(EventSculls::PrizeForPlace(1), (Reward{RewardType::ChestEpic, 1}));
    EXPECT_EQ(EventSnake::PrizeForPlace(1).type, RewardType::Mask);
    EXPECT_EQ(EventSnake::PrizeForPlace(999), (Reward{RewardType::None, 0}));
}

TEST_F(LeaguesTest, CompletingPaysThePlaceThatTheLiveScoreEarns) {
    struct Case {
        // Serves both as the number of opponents put above the player and as the zero-based place
        // expected in the prize.
        int ahead;
        bool prizeMask;
        Reward paid;
    };
    const Case cases[] = {
        {0, true, {RewardType::Mask, 1}},        {0, false, {RewardType::ChestEpic, 1}},
        {1, true, {RewardType::BoosterEpic, 1}}, {5, true, {RewardType::Chest, 2}},
        {12, true, {RewardType::Coins, 300}},    {40, true, {RewardType::None, 0}},
    };
    for (const Case& c : cases) {
        SetTime(EventsEpoch + 60);
        // Emptied before the restart, so that a case doesn't carry on the league that the previous
        // one completed.
        progress().eventScullsState = {};
        LockPrizeMasks(1);
        if (!c.prizeMask)
            unowned.clear();
        Restart<EventSculls>();
        ASSERT_TRUE(EventSculls::inProgress());
        for (EventPlayerData& bot : std::span(progress().eventScullsState.players).subspan(1))
            bot.score = 0;
        // With ahead at 5, opponents 1 to 5 get 1000, the others stay at 0 and the player earns
        // 10, which makes place 5.
        for (int bot = 1; bot <= c.ahead; ++bot)
            progress().eventScullsState.players[static_cast<std::size_t>(bot)].score = 1000;
        // Read before the payout, because completing the league may change the state that this
        // comes from.
        const int prizeMask = EventSculls::prizeMaskId();
        // Skulls that the table has not shown count.
        EventSculls::IncrementScore(10);
        EventSculls::FinishGame();
        SetTime(EventSculls::timeLeft() + now());

        // These totals run on from case to case, so the checks below compare differences.
        const int shields = data().shieldsCount();
        const int chests = data().chestsCount();
        const int buffer = progress().coinsBuffer;
        const int packs = data().boosterPacksToOpen();
        const EventPrize prize = EventSculls::CompleteAndPay();
        EXPECT_EQ(prize.place, c.ahead) << c.ahead;
        EXPECT_EQ(prize.reward, c.paid) << c.ahead << " " << prize.reward.ToString();
        EXPECT_EQ(prize.maskId, c.paid.type == RewardType::Mask ? prizeMask : EventPrize::NoMask);
        EXPECT_NE(EventSculls::status(), EventStatus::TimeOver);

        // What the screen shows is already credited, but for the epic chest, which pays when its wheel stops.
        EXPECT_EQ(data().boosterPacksToOpen() - packs, c.paid.type == RewardType::BoosterEpic ? 1 : 0);
        // The 2 and the 300 repeat the amounts in the table of cases; a new row that pays another
        // number of chests or coins needs these checks changed too.
        EXPECT_EQ(data().chestsCount() - chests, c.paid.type == RewardType::Chest ? 2 : 0);
        EXPECT_EQ(progress().coinsBuffer - buffer, c.paid.type == RewardType::Coins ? 300 : 0);
        EXPECT_EQ(data().shieldsCount(), shields);
    }
}

TEST_F(LeaguesTest, TheSnakeLeagueKeepsTheBestRun) {
    EventSnake::Initialize(Calendar);
    for (const int food : {7, 12, 9}) {
        EventSnake::StartGame(false);
        EventSnake::IncrementScore(food);
        EXPECT_EQ(EventSnake::gameScore(), food);
        EventSnake::FinishGame();
    }
    // One redeem after three runs has to give the maximum of 12, not the last run's 9 or the sum
    // of 28.
    EventSnake::RedeemNewScore();
    EXPECT_EQ(EventSnake::bestScore(), 12);
    EXPECT_EQ(EventSnake::attempts(), 3);
}

TEST_F(LeaguesTest, AFirstSnakeRunCutOffByQuittingStillEarnsAPlace) {
    EventSnake::Initialize(Calendar);
    EXPECT_TRUE(EventSnake::completesSilently());
    EventSnake::StartGame(false);
    EventSnake::IncrementScore(20);
    Skip(3 * Day);
    Restart<EventSnake>();
    EventSnake::FinishGame();
    // The best score is read without a RedeemNewScore, so it is still 0, yet the interrupted run
    // already keeps the league from completing silently.
    EXPECT_EQ(EventSnake::bestScore(), 0);
    EXPECT_FALSE(EventSnake::completesSilently());
}

} // namespace

} // namespace quillrun
