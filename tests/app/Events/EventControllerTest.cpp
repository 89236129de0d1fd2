/*
 * Checks the clock arithmetic that events share: which occurrence a moment belongs to, how long it
 * lasts and whether it may begin. A controller takes a calendar and a function that yields the
 * saved state, and the tests move the clock and the zone between starting, completing and
 * querying. The state lives in the fixture, so it outlasts a single controller.
 */
#include "app/Events/EventController.h"

#include "tests/app/Events/AllEvents.h"
#include "tests/app/Events/EventsTest.h"

namespace quillrun {
namespace {

using enum EventStatus;

class EventControllerTest : public EventsTest {
protected:
    EventController Make(const EventInfo& calendar = Calendar) {
        return {calendar, [this]() -> EventState& { return state; }, true};
    }

    EventState state;
};

TEST_F(EventControllerTest, FindsTheOccurrenceOfEachMoment) {
    struct Case {
        int now, start, next, index;
        bool open;
    };
    // `now` is in seconds from the epoch, `start` and `next` in days. At exactly two days the
    // event may still begin, a second later not. Likewise the third occurrence takes over one
    // second after day 8, so at day 8 itself the time to the next is zero.
    for (const Case& each : {Case{-5, 0, 0, 0, false},
                             {0, 0, 0, 0, true},
                             {2 * Day, 0, 4, 0, true},
                             {2 * Day + 1, 0, 4, 0, false},
                             {8 * Day, 4, 8, 1, false},
                             {8 * Day + 1, 8, 12, 2, true}}) {
        SCOPED_TRACE(each.now);
        SetTime(EventsEpoch + each.now);
        EventController controller = Make();
        EXPECT_EQ(controller.startTimestamp(), EventsEpoch + each.start * Day);
        EXPECT_EQ(controller.timeToNext(), each.next * Day - each.now);
        EXPECT_EQ(controller.eventIndex(), each.index);
        EXPECT_EQ(controller.CanBeStarted(), each.open);
    }
}

TEST_F(EventControllerTest, ALateJoinerGetsTheRestOfTheLocalWindow) {
    platform.clock().setUtcOffset(3 * Hour);
    // Local time is 17 + 3 = 20 hours into the 48-hour window, which leaves 28.
    SetTime(EventsEpoch + 17 * Hour);
    EventController controller = Make();
    EXPECT_EQ(controller.status(), Undefined);
    controller.StartNewEvent();
    EXPECT_EQ(controller.timeLeft(), 28 * Hour);
    Skip(28 * Hour - 1);
    EXPECT_EQ(controller.status(), InProgress);
    Skip(1);
    EXPECT_EQ(controller.status(), TimeOver);
    controller.CompleteEvent();
    EXPECT_EQ(controller.status(), Undefined);
    EXPECT_FALSE(controller.CanBeStarted());
}

TEST_F(EventControllerTest, AChangeOfZoneDoesNotRepeatAnOccurrence) {
    for (const EventInfo& calendar :
         {Calendar, EventInfo{EventsEpoch, 1, 1, 1}, EventInfo{EventsEpoch, 2, 0, 1}}) {
        for (const int hours : {-9, -1, 1, 9}) {
            SCOPED_TRACE(calendar.ToString() + ", shift " + std::to_string(hours));
            const int start = EventsEpoch + 3 * calendar.period();
            state = {};
            platform.clock().setUtcOffset(0);
            SetTime(start + 60);
            EventController controller = Make(calendar);
            controller.StartNewEvent();
            controller.CompleteEvent();

            // After a shift of -9 hours the first check falls, by local time, 8 hours 58 minutes
            // before the start, inside the previous day of the daily calendar. That occurrence
            // must not open either, as a later one has been completed.
            platform.clock().setUtcOffset(hours * Hour);
            for (const int later : {2 * 60, 10 * Hour}) {
                SetTime(start + later);
                EXPECT_FALSE(controller.CanBeStarted());
            }
            // The next occurrence begins by local time, so a zone ahead meets it sooner: with
            // `Calendar` and +9 hours, 87 hours and a second after the start. A calendar without a
            // period does not come round again.
            SetTime(start + std::max(calendar.period(), Day) - hours * Hour + 1);
            EXPECT_EQ(controller.CanBeStarted(), calendar.periodDays > 0);
        }
    }
}

TEST_F(EventControllerTest, AStartSavedUnderAWrongClockDoesNotLockTheEvent) {
    state.CreateNewEvent(EventsEpoch + 400 * Day, 2 * Day);
    state.completed = true;
    EXPECT_TRUE(Make().CanBeStarted());
}

/// A year forward and back again, as a forged time answer or the player's own clock may do it. A small step
/// back, such as a correction by network time, leaves the occurrence running.
TEST_F(EventControllerTest, TheCalendarRunsOnOnceAClockThatRanAheadIsRightAgain) {
    constexpr int Year = 365 * Day;
    const int today = EventsEpoch + 100 * Calendar.period() + Hour;
    SetTime(today);
    EventController controller = Make();
    controller.StartNewEvent();
    // A year is 91 periods of four days plus one day, so the jump lands in an open window. After
    // the jump back the saved start lies a year in the future, which has to count as time over and
    // not as a year left.
    for (const int jump : {Year, -Year}) {
        SCOPED_TRACE(jump);
        Skip(jump);
        EXPECT_LE(controller.timeToNext(), Calendar.period());
        ASSERT_EQ(controller.status(), TimeOver);
        EXPECT_EQ(controller.timeLeft(), 0);
        controller.CompleteEvent();
        ASSERT_TRUE(controller.CanBeStarted());
        controller.StartNewEvent();
        EXPECT_EQ(controller.status(), InProgress);
        EXPECT_LE(controller.timeLeft(), Calendar.duration());
    }

    // The clock now stands an hour before the saved start. The time left is capped at the two days
    // of the window and does not grow to two days and an hour.
    Skip(-2 * Hour);
    EXPECT_EQ(controller.status(), InProgress);
    EXPECT_EQ(controller.timeLeft(), Calendar.duration());
}

TEST_F(EventControllerTest, AnUnreadableTunedCalendarGivesWayToTheSettings) {
    Tune(R"({"ev_boss_clash_settings":"{\"timestamp\":","ev_snake_settings":"[]"})");
    StartModel();
    for (const auto& [status, timeToNext, calendar] :
         {std::tuple{EventBoss::status(), EventBoss::timeToNext(), EventBossSettings::Instance().eventInfo},
          {EventSnake::status(), EventSnake::timeToNext(), EventSnakeSettings::Instance().eventInfo}}) {
        EXPECT_EQ(status, Undefined);
        EXPECT_EQ(timeToNext, calendar.timestamp - now());
    }
}

TEST_F(EventControllerTest, SurvivesEmptyAndHugeCalendars) {
    EXPECT_EQ(Make({0, 2, 4, 1}).status(), NotAvailable);
    EXPECT_EQ(Make({0, 2, 4, 1}).startTimestamp(), 0);
    EXPECT_EQ(Make({EventsEpoch, 0, 4, 1}).status(), NotAvailable);

    // Two million days are 172.8 billion seconds, far beyond a 32-bit integer, so the times have
    // to be limited before they can wrap into negative values.
    EventController endless = Make({EventsEpoch, 2'000'000, 2'000'000, 2'000'000});
    ASSERT_TRUE(endless.CanBeStarted());
    endless.StartNewEvent();
    EXPECT_EQ(endless.status(), InProgress);
    EXPECT_GT(endless.timeLeft(), 10'000 * Day);
    EXPECT_GT(endless.timeToNext(), 0);
}

} // namespace

} // namespace quillrun
