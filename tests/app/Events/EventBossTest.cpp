/*
 * Drives the boss event through starting, spending and regaining attempts, taking damage, and
 * completion with or without a prize. Each test moves the fixture's clock, calls the static
 * `EventBoss` interface and reads the result from it or from the progress. Settings and mask
 * ownership are put in place before the event is initialised or restarted.
 */
#include "app/Events/EventBoss/EventBoss.h"

#include "tests/app/Events/EventsTest.h"

namespace quillrun {
namespace {

using EventBossTest = EventsTest;

TEST_F(EventBossTest, DoesNothingUntilInitialisedAndThenKeepsItsCalendar) {
    EventBoss::StartGame(false);
    EventBoss::Complete();
    EXPECT_FALSE(EventBoss::isAvailable());
    EXPECT_EQ(EventBoss::attemptsAll(), 0);
    EXPECT_FALSE(progress().eventBossState.completed);

    EventBoss::Initialize(Calendar);
    EventBoss::Initialize(EventInfo());
    EXPECT_EQ(EventBoss::timeLeft(), 2 * Day - 60);
}

TEST_F(EventBossTest, SeesASaveThatWasReplaced) {
    EventBoss::Initialize(Calendar);
    GameProgressData other;
    // This occurrence ended two days before the epoch. The event can report it as over if it reads
    // the state through `progress()` and does not hold on to values from `Initialize`.
    other.eventBossState.CreateNewEvent(EventsEpoch - 4 * Day, 2 * Day);
    progress() = other;
    EXPECT_TRUE(EventBoss::timeIsOver());
}

TEST_F(EventBossTest, LivesComeBackOneCooldownApart) {
    Adjust<EventBossSettings>([](auto& settings) {
        settings.attemptsMax = 3;
        settings.attemptRestoreCooldown = Hour;
    });
    EventBoss::Initialize(Calendar);
    const int first = now();
    // Four starts ten seconds apart, one of them with `video`. That one adds to `attemptsAll` but
    // not to the used attempts, so three are used, which is the maximum.
    for (const bool video : {false, false, true, false}) {
        EventBoss::StartGame(video);
        Skip(10);
    }
    EXPECT_EQ(EventBoss::attemptsAll(), 4);
    EXPECT_FALSE(EventBoss::isHighlighted());

    // Times count from the first start, and the later starts do not push the cooldown back. One
    // attempt returns at 3600 seconds, the next at 7200 and the last at 10,800, so at 11,000 none
    // is used and no wait remains.
    for (const auto& [later, used, wait] : {std::tuple{Hour - 1, 3, 1}, {Hour, 2, Hour}, {11'000, 0, 0}}) {
        SetTime(first + later);
        EventBoss::UpdateAttempts();
        EXPECT_EQ(EventBoss::attempts(), used);
        EXPECT_EQ(EventBoss::attemptRestoreCooldown(), wait);
    }
    EXPECT_TRUE(EventBoss::isHighlighted());
    EventBoss::StartGame(false);
    EXPECT_EQ(EventBoss::attemptRestoreCooldown(), Hour);
}

TEST_F(EventBossTest, ABossIsBeatenOnceAndTheNextTakesItsPlace) {
    EventBoss::Initialize(Calendar);
    const int health = EventBossSettings::Instance().bossHealth;
    EventBoss::IncrementDamage(health - 1);
    EXPECT_FALSE(EventBoss::canBeCompleted());
    EventBoss::IncrementDamage(5);
    EventBoss::IncrementDamage(1);
    EXPECT_EQ(EventBoss::damage(), health);
    EXPECT_EQ(progress().bossesDefeated, 1);
    EXPECT_EQ(EventBoss::bossIndex(), 0);

    Skip(4 * Day);
    EventBoss::Complete();
    EXPECT_TRUE(EventBoss::inProgress());
    EXPECT_EQ(EventBoss::bossIndex(), 1);
    EXPECT_EQ(EventBoss::healthValue(), 1);

    // The second occurrence runs from day 4 to day 6 and is now over, so this hit comes too late
    // to count.
    Skip(2 * Day);
    EventBoss::IncrementDamage(1);
    EXPECT_TRUE(EventBoss::completesSilently());
}

TEST_F(EventBossTest, CompletingPaysAnEpicChestOnlyForABeatenBoss) {
    struct Case {
        int damage;
        bool paid;
        int achievement;
    };
    // Ten damage equals the health set below and earns the chest. Three earns no chest but still
    // counts for the achievement, and zero counts for neither.
    for (const auto& [damage, paid, achievement] : {Case{10, true, 1}, {3, false, 1}, {0, false, 0}}) {
        Adjust<EventBossSettings>([](auto& settings) { settings.bossHealth = 10; });
        progress() = {};
        progress().Validate();
        // With a single mask left unowned, the mask that comes with the chest is known in advance.
        const std::vector<int> masks = LockPrizeMasks(1);
        Restart<EventBoss>();
        EventBoss::IncrementDamage(damage);
        // The next occurrence has begun already when the chest is paid.
        Skip(4 * Day);
        const EventPrize expected =
            paid ? EventPrize{EventPrize::NoPlace, {RewardType::ChestEpic, 1}, masks[0]} : EventPrize{};
        EXPECT_EQ(EventBoss::CompleteAndPay(), expected) << damage;
        EXPECT_EQ(progress().AchievementProgress(AchievementType::CompleteBoss), achievement) << damage;
        EXPECT_TRUE(EventBoss::inProgress());
        EXPECT_EQ(EventBoss::damage(), 0);
    }
}

TEST_F(EventBossTest, ABeatenBossPaysAChestWithoutAMaskOnceEveryMaskIsOwned) {
    MaskOwnership::Override([](int) { return true; });
    EventBoss::Initialize(Calendar);
    EventBoss::IncrementDamage(EventBossSettings::Instance().bossHealth);
    EXPECT_EQ(EventBoss::CompleteAndPay(),
              (EventPrize{EventPrize::NoPlace, {RewardType::ChestEpic, 1}, EventPrize::NoMask}));
}

} // namespace

} // namespace quillrun
