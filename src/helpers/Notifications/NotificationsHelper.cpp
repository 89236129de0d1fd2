/*
 * Keeps at most one pending notification per channel by storing the id of the last one sent in the
 * preferences, and cancels it before sending another. Initialize registers the channels and must
 * come first; without it, scheduling, cancelling and enabling do nothing. Asking for permission is
 * a stored state: EnableNotifications marks it as in progress, the return of focus starts a short
 * timer, and EveryFrame then marks it as processed and tells the listeners.
 */
#include "helpers/Notifications/NotificationsHelper.h"

#include "engine/Device/Clock.h"
#include "engine/Device/LocalNotifications.h"
#include "engine/Device/Platform.h"
#include "engine/Device/System.h"
#include "engine/Engine.h"
#include "engine/Storage/Preferences.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

using State = NotificationsHelper::NotificationsRegistrationState;

constexpr std::string_view RegistrationStateKey = "qv.notifications.state";
constexpr const char* SmallIcon = "icon_0";
constexpr float StateReportDelaySeconds = 0.5f;

LocalNotifications& Service() {
    return Engine::current().platform().notifications();
}

std::string QualifiedName(std::string_view kind, const std::string& channel) {
    // For the kind "channel", a channel "news" ends in ".channel.news", and an empty channel in
    // ".channel" without a trailing dot. Stored ids are found by these names, so changing the
    // format would orphan them.
    return fmt::format("{}.{}{}{}", System::appIdentifier(), kind, channel.empty() ? "" : ".", channel);
}

} // namespace

void NotificationsHelper::Initialize(std::vector<Channel> channels) {
    if (std::exchange(_initialized, true))
        return;
    if (channels.empty())
        channels.push_back({"", "Default", "Generic notifications"});
    for (const Channel& channel : channels) {
        _channels.push_back(channel.id);
        Service().RegisterChannel(
            {ChannelId(channel.id), channel.title, channel.description, NotificationImportance::High});
    }
    // Clears what an earlier run left scheduled, found by the stored ids. It needs both the flag
    // and the channel list, which are set by now.
    CancelAllNotifications();
    // The request may have been cut short by a restart, so a stored "in progress" is picked up
    // here.
    ReportStateSoonIfAsked();
}

void NotificationsHelper::ScheduleNotification(const std::string& title, const std::string& text,
                                               std::int64_t fireAfterSec, const std::string& channel) {
    // A refused call returns before the cancelling, so an earlier notification of the channel
    // stays scheduled.
    if (fireAfterSec <= 0 || !_initialized || !notificationsEnabled())
        return;
    CancelNotification(channel);
    const std::int64_t fireTime = Engine::current().platform().clock().unixSeconds() + fireAfterSec;
    SetNotificationId(channel, Service().Send({title, text, fireTime, SmallIcon, ChannelId(channel)}));
}

void NotificationsHelper::RescheduleNotification(const std::string& title, const std::string& text,
                                                 std::int64_t fireAfterSec, const std::string& channel) {
    // Cancels first, so the old notification goes even when the new one is refused, for instance
    // with a delay of 0.
    CancelNotification(channel);
    ScheduleNotification(title, text, fireAfterSec, channel);
}

void NotificationsHelper::CancelNotification(const std::string& channel) {
    if (!_initialized || !NotificationIdExists(channel))
        return;
    // The stored id is needed for the cancelling, so it is deleted only afterwards.
    Service().Cancel(NotificationId(channel));
    ClearNotificationId(channel);
}

void NotificationsHelper::CancelAllNotifications() {
    for (const std::string& channel : _channels)
        CancelNotification(channel);
}

bool NotificationsHelper::notificationsEnabled() {
    return Service().permission() == NotificationPermission::Allowed;
}

void NotificationsHelper::EnableNotifications() {
    if (!_initialized)
        return;
    // Must be read before the next line overwrites it. Only the very first request opens the
    // popup; later ones lead to the system settings.
    _popupOpened = registrationState() == State::Undefined;
    setRegistrationState(State::InProgress);
    if (!_popupOpened) {
        Service().OpenSettings();
        return;
    }
    const NotificationPermission permission = Service().permission();
    // With permission already granted nothing is requested, but the event below is raised all the
    // same.
    if (permission == NotificationPermission::NotRequested || permission == NotificationPermission::Denied)
        Service().RequestPermission();
    OnNotificationPopupOpened.Raise();
}

void NotificationsHelper::WhenFocusChanges(bool focused) {
    if (!focused)
        return;
    // The flag is taken and cleared at once, so one opened popup gives one closing event however
    // often the focus returns.
    if (std::exchange(_popupOpened, false))
        OnNotificationPopupClosed.Raise();
    ReportStateSoonIfAsked();
}

void NotificationsHelper::ReportStateSoonIfAsked() {
    // Focus that returns while the timer runs sets it back to the full half second.
    if (registrationState() == State::InProgress)
        _processNotificationsTimer = StateReportDelaySeconds;
}

void NotificationsHelper::EveryFrame() {
    // Zero or less means that no report is due, which also keeps the report from repeating after
    // the timer has run out.
    if (_processNotificationsTimer <= 0)
        return;
    _processNotificationsTimer -= Time::delta();
    if (_processNotificationsTimer > 0)
        return;
    // Stored before the event, so that listeners who read the state find it processed and a later
    // focus starts no new timer.
    setRegistrationState(State::Processed);
    OnNotificationsStateChanged.Raise();
}

State NotificationsHelper::registrationState() {
    return static_cast<State>(Preferences::current().GetInt(RegistrationStateKey));
}

void NotificationsHelper::setRegistrationState(State state) {
    Preferences::current().SetInt(RegistrationStateKey, static_cast<int>(state));
    // Saved at once, because the player may leave for the settings and the game may not come back.
    Preferences::current().Save();
}

std::string NotificationsHelper::ChannelId(const std::string& channel) {
    return QualifiedName("channel", channel);
}

std::string NotificationsHelper::NotificationIdKey(const std::string& channel) {
    return QualifiedName("notification", channel);
}

bool NotificationsHelper::NotificationIdExists(const std::string& channel) {
    return Preferences::current().HasKey(NotificationIdKey(channel));
}

int NotificationsHelper::NotificationId(const std::string& channel) {
    // Gives -1 when nothing is stored; CancelNotification checks for the key first and so does not
    // pass that on.
    return Preferences::current().GetInt(NotificationIdKey(channel), -1);
}

void NotificationsHelper::SetNotificationId(const std::string& channel, int id) {
    Preferences::current().SetInt(NotificationIdKey(channel), id);
}

void NotificationsHelper::ClearNotificationId(const std::string& channel) {
    Preferences::current().DeleteKey(NotificationIdKey(channel));
}

} // namespace quillrun
