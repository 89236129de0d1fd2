#pragma once

#include "helpers/Singleton/QvSingleton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillrun {

/// Posts the game's reminders, at most one pending on each channel, and asks the player for the permission.
/// Channels go by their short ids, such as "chest".
class NotificationsHelper : public QvSingleton<NotificationsHelper> {
public:
    struct Channel {
        std::string id;
        std::string title;
        std::string description;
    };

    /// How far the player has been asked. It is kept in the preferences.
    enum class NotificationsRegistrationState { Processed = -1, Undefined = 0, InProgress = 1 };

    /// The permission flow has ended: read `notificationsEnabled` again.
    static inline const ClassSignal<> OnNotificationsStateChanged;
    static inline const ClassSignal<> OnNotificationPopupOpened;
    static inline const ClassSignal<> OnNotificationPopupClosed;

    /// Registers the channels, or a default one for none, and cancels what an earlier run left pending.
    void Initialize(std::vector<Channel> channels);
    bool initialized() const { return _initialized; }

    /// Replaces the channel's pending reminder. Does nothing for a delay of 0 or less, or without permission.
    void ScheduleNotification(const std::string& title, const std::string& text, std::int64_t fireAfterSec,
                              const std::string& channel);
    /// Like ScheduleNotification, but the pending reminder goes in any case.
    void RescheduleNotification(const std::string& title, const std::string& text, std::int64_t fireAfterSec,
                                const std::string& channel);
    void CancelNotification(const std::string& channel);
    void CancelAllNotifications();

    static bool notificationsEnabled();
    /// Asks for the permission the first time, and opens the device's settings after that.
    void EnableNotifications();
    static NotificationsRegistrationState registrationState();
    static void setRegistrationState(NotificationsRegistrationState state);

    /// The name by which the device knows a channel.
    static std::string ChannelId(const std::string& channel);
    /// The preference that holds the id of a channel's pending notification.
    static std::string NotificationIdKey(const std::string& channel);
    static bool NotificationIdExists(const std::string& channel);
    /// -1 when there is none.
    static int NotificationId(const std::string& channel);
    static void SetNotificationId(const std::string& channel, int id);
    static void ClearNotificationId(const std::string& channel);

private:
    void WhenFocusChanges(bool focused) override;
    void EveryFrame() override;
    void ReportStateSoonIfAsked();

    bool _initialized = false;
    bool _popupOpened = false;
    std::vector<std::string> _channels;
    /// While above 0, the seconds until the state is reported.
    float _processNotificationsTimer = 0;
};

} // namespace quillrun
