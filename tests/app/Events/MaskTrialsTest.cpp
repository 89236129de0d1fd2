/*
 * Checks the three events that lend the player a mask for a while: the masquerade, the showcase of
 * new masks and the holiday. Each controller is a singleton that works out from the clock, on
 * Initialize and UpdateStatus, which mask is on loan; -1 means none. A loan also depends on
 * ownership, so tests lock masks first and later empty the unowned set to imitate a purchase. The
 * active mask in data() is the shared state to watch, since the end of a loan has to take off a
 * mask that the player doesn't own.
 */
#include "app/Events/EventMask/EventHolidayController.h"
#include "app/Events/EventMask/EventMaskController.h"
#include "app/Events/EventMask/EventMaskSettings.h"
#include "app/Events/EventMask/EventNewMasksController.h"
#include "tests/app/Events/EventsTest.h"

namespace quillrun {
namespace {

class MaskTrialsTest : public EventsTest {
protected:
    // Listed as unowned and offered to the showcase, which still has to pass over it.
    static constexpr int UnknownMask = 777;

    // These accessors look the instance up on each call. A kept reference would dangle once a test
    // calls DestroyInstance.
    static EventMaskController& masquerade() { return EventMaskController::Instance(); }
    static EventNewMasksController& showcase() { return EventNewMasksController::Instance(); }
    static EventHolidayController& holiday() { return EventHolidayController::Instance(); }
};

TEST_F(MaskTrialsTest, NothingIsLentToAPlayerWhoOwnsEveryMask) {
    masquerade().Initialize();
    showcase().Initialize(EventNewMasksInfo{EventsEpoch, 3, 1, {1, 2}});
    holiday().Initialize(EventHolidayInfo{EventsEpoch, 3, 1, 1});
    EXPECT_FALSE(masquerade().isActive() || showcase().isActive() || holiday().isActive());
}

TEST_F(MaskTrialsTest, TheMasqueradeLendsAnotherMaskEachPeriod) {
    Adjust<EventMaskSettings>([](auto& settings) {
        settings.eventDurationDays = 1;
        settings.eventPeriodDays = 2;
    });
    // Two masks are needed: with a single one the next period could not lend a different mask.
    LockPrizeMasks(2);
    // Bound as a reference because the counter goes on changing; a copy would keep its value from
    // before the events.
    const int& finished = Count(EventMaskController::OnFinished);
    const int midnight = EventsEpoch - 12 * Hour;
    masquerade().Initialize();
    const int first = masquerade().maskToTry();
    // The loan runs for one day from midnight, twelve hours before the epoch, and the clock stands
    // 60 seconds after the epoch. That leaves 43,200 - 60 = 43,140 seconds.
    EXPECT_EQ(masquerade().eventTimeLeft(), 12 * Hour - 60);
    data().setActiveMaskId(first);
    EXPECT_EQ(data().activeMaskId(), first);

    // On the period's boundary an update ends the old loan and puts mask 0 back on. The next loan
    // shows up with the update one second later.
    SetTime(midnight + 2 * Day);
    masquerade().UpdateStatus();
    EXPECT_EQ(masquerade().maskToTry(), -1);
    EXPECT_EQ(data().activeMaskId(), 0);
    Skip(1);
    masquerade().UpdateStatus();
    EXPECT_TRUE(masquerade().isActive());
    EXPECT_NE(masquerade().maskToTry(), first);

    unowned.clear();
    DataManager::OnProductPurchased.Raise(ProductId::OfferMasks);
    EXPECT_FALSE(masquerade().isActive());
    // One finish came with the end of the first period, the other with the purchase.
    EXPECT_EQ(finished, 2);
}

TEST_F(MaskTrialsTest, AFirstLaunchTakesOverATrialFromTheOldPreferences) {
    // The mask has to be unowned, since an owned one is not lent. The preferences are filled in
    // before either Initialize runs, so that the old trial is there to be found.
    LockMasks({7});
    Preferences::current().SetInt("ev.msk.sts", EventsEpoch);
    Preferences::current().SetInt("ev.msk.mpr", 7);
    SavesManager::Instance().Initialize();
    masquerade().Initialize();
    EXPECT_EQ(masquerade().maskToTry(), 7);
}

TEST_F(MaskTrialsTest, TheShowcaseCatchesUpWithTheDayAndSkipsUnknownMasks) {
    LockMasks({1, 2, 3, UnknownMask});
    const int& updates = Count(EventNewMasksController::OnMaskUpdated);
    SetTime(EventsEpoch + 60 * Hour);
    showcase().Initialize(EventNewMasksInfo{EventsEpoch, 4, 1, {1, UnknownMask, 4, 2, 3}});
    // The unknown mask and the owned mask 4 drop out, which leaves 1, 2 and 3. After 60 hours the
    // third day is running, so mask 3 is due, with 72 - 60 = 12 hours left. Catching up from 1 to
    // 3 makes two updates.
    EXPECT_EQ(showcase().maskToTry(), 3);
    EXPECT_EQ(showcase().eventTimeLeft(), 12 * Hour);
    EXPECT_EQ(updates, 2);

    SetTime(EventsEpoch + 4 * Day + Hour);
    // The time left stops at 0 and doesn't go negative, even before UpdateStatus has noticed the
    // end.
    EXPECT_EQ(showcase().eventTimeLeft(), 0);
    showcase().UpdateStatus();
    EXPECT_FALSE(showcase().isActive());
}

TEST_F(MaskTrialsTest, TheHolidayLastsForItsLocalWindow) {
    LockMasks({5});
    platform.clock().setUtcOffset(-2 * Hour);
    const EventHolidayInfo info{EventsEpoch, 3, 1, 5};
    holiday().Initialize(info);
    EXPECT_EQ(holiday().eventMaskId(), -1);
    // With local time two hours behind UTC, the window opens two hours after the epoch. The first
    // second already counts, so the full three days are left.
    SetTime(EventsEpoch + 2 * Hour);
    holiday().UpdateStatus();
    EXPECT_EQ(holiday().eventTimeLeft(), 3 * Day);
    data().setActiveMaskId(5);
    EXPECT_EQ(data().activeMaskId(), 5);

    Skip(4 * Day);
    EXPECT_EQ(holiday().eventTimeLeft(), 0);
    // Counting starts after the time has run out, so the one finish comes from the new instance,
    // which has to notice on Initialize that the holiday ended while it was away.
    const int& finished = Count(EventHolidayController::OnFinished);
    EventHolidayController::DestroyInstance();
    holiday().Initialize(info);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(data().activeMaskId(), 0);
}

TEST_F(MaskTrialsTest, AHolidayMaskBoughtDuringTheHolidayStaysOn) {
    LockMasks({5});
    SetTime(EventsEpoch + Hour);
    holiday().Initialize(EventHolidayInfo{EventsEpoch, 3, 1, 5});
    data().setActiveMaskId(5);
    unowned.clear();
    DataManager::OnProductPurchased.Raise(ProductId::OfferMasks);
    EXPECT_EQ(holiday().eventMaskId(), -1);
    // The loan is over, but the mask now belongs to the player and must not be taken off as it is
    // when a loan simply expires.
    EXPECT_EQ(data().activeMaskId(), 5);
}

} // namespace

} // namespace quillrun
