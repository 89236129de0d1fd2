/*
 * Registers the notification channels and plans what the device will show for the free chest, the
 * local offer and four events. Each rescheduling drops the whole plan and builds it again from the
 * current state, so it can be repeated without doubling anything. A plan is made only when the
 * helper is initialised, the player's own switch is on and the device permits notifications.
 */
#include "app/Data/DataManager.h"

#include "app/Data/EventReminders.h"
#include "app/Data/LocalOffer.h"
#include "app/Events/EventColor/EventColor.h"
#include "app/Events/EventSculls/EventSculls.h"
#include "app/Events/EventSeason/EventSeason.h"
#include "app/Events/EventSnake/EventSnake.h"
#include "engine/Device/Clock.h"
#include "engine/Device/Platform.h"
#include "engine/Engine.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/Notifications/NotificationsHelper.h"

namespace quillrun {

namespace {

/// Unshaped even in Arabic, since the device lays the text out itself.
std::string Text(const std::string& key, const TextParams& params = {}) {
    return params.Format(LocalizationManager::Instance().GetTextValue(key));
}

void ScheduleFreeChestNotifications(int delay) {
    NotificationsHelper::Instance().ScheduleNotification(
        Text("str.notification.freeChest.title"), Text("str.notification.freeChest.text"), delay, "chest");
}

void ScheduleLocalOfferNotifications(const LocalOffer& offer, int start) {
    // The device counts the delay, so it is measured against the device's clock: a start 600
    // seconds ahead gives 600. For an offer that has already begun the difference is zero or
    // negative.
    const std::int64_t deviceNow = Engine::current().platform().clock().unixSeconds();
    // The word for chests depends on the number, so its key is chosen by the count of spins.
    const std::string chests =
        Text(LocalizationManager::Instance().GetKeyWithPrefixForNumber("str.chest", offer.spins));
    NotificationsHelper::Instance().ScheduleNotification(
        Text(fmt::format("str.notification.localOffer.title.{}", offer.index)),
        Text("str.notification.localOffer.text.noCost", {offer.coins, offer.spins, chests, ""}),
        start - deviceNow, "offer");
}

template <class Event>
void ScheduleEventNotifications(const std::string& name) {
    // Counts to the end of a running event and to the start of one that is not running. The
    // planner is given the same inProgress state, so it knows which of the two the seconds mean.
    const int secondsToChange = Event::inProgress() ? Event::timeLeft() : Event::timeToNext();
    // The name serves both the plan and the text key, so color leads to str.event.color.name. The
    // channels come from the plan and have to be among those registered below.
    for (const EventReminder& reminder : PlanEventReminders(name, Event::inProgress(), secondsToChange)) {
        NotificationsHelper::Instance().ScheduleNotification(Text("str.event." + name + ".name", {" "}),
                                                             Text(reminder.textKey), reminder.delay,
                                                             reminder.channel);
    }
}

} // namespace

void DataManager::InitializeNotifications() {
    // The first string of each entry is the id that scheduling uses, as with chest and offer
    // above, so an id has to be changed in both places.
    NotificationsHelper::Instance().Initialize({
        {"chest", "Free Chest", "Free chest is ready"},
        {"energy", "Energy Full", "Energy is fully restored"},
        {"offer", "Special Offer", "Special offer is here"},
        {"color", "Color Quest", "Event Color Quest notifications"},
        {"color1", "Color Quest", "Event Color Quest notifications"},
        {"sculls", "Drusk League", "Event Drusk League notifications"},
        {"sculls1", "Drusk League", "Event Drusk League notifications"},
        {"snake", "Snake", "Event Snake notifications"},
        {"snake1", "Snake", "Event Snake notifications"},
        {"season", "Drusk's Season", "Event Drusk's Season notifications"},
        {"season1", "Drusk's Season", "Event Drusk's Season notifications"},
    });
    // If the device already permits notifications, there is nothing to ask and both flags are set.
    // The asked flag then keeps this from running at later starts, where it would overrule a
    // player who has since switched notifications off.
    if (!notificationAsked() && NotificationsHelper::notificationsEnabled()) {
        setNotificationAsked(true);
        setNotificationsOn(true);
    }
}

/// Energy never runs low, so its channel stays quiet.
void DataManager::RescheduleNotifications() {
    if (!NotificationsHelper::Instance().initialized())
        return;
    // Comes before the check of the switches, so turning notifications off also removes those
    // already planned.
    NotificationsHelper::Instance().CancelAllNotifications();
    if (!notificationsOn() || !NotificationsHelper::notificationsEnabled())
        return;

    ScheduleFreeChestNotifications(timeToNextFreeChest());
    // Takes the turn and the start from the save, where UpdateLocalOfferState keeps them as a
    // pair.
    ScheduleLocalOfferNotifications(LocalOffer::AtTurn(localOfferIndex()), localOfferTimestamp());
    // Progress alone decides whether an event gets reminders. Whether it is running only changes
    // what they count towards.
    if (evColorAvailable())
        ScheduleEventNotifications<EventColor>("color");
    if (evScullsAvailable())
        ScheduleEventNotifications<EventSculls>("sculls");
    if (evSnakeAvailable())
        ScheduleEventNotifications<EventSnake>("snake");
    if (evSeasonAvailable())
        ScheduleEventNotifications<EventSeason>("season");
}

// The device's setting overrides the player's switch in both directions. Switching on also counts
// as having been asked, while switching off leaves that flag as it was. Listeners are told after
// both are settled.
void DataManager::NotificationsHelper_OnNotificationsStateChanged() {
    setNotificationsOn(NotificationsHelper::notificationsEnabled());
    if (notificationsOn())
        setNotificationAsked(true);
    OnNotificationChanged.Raise();
}

} // namespace quillrun
