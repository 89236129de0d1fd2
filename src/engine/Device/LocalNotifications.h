#pragma once

#include <cstdint>
#include <string>

namespace quillrun {

enum class NotificationPermission { NotRequested, Allowed, Denied, DeniedForGood, RequestPending, Blocked };
enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    /// Unix seconds on the device's clock.
    std::int64_t fireTime = 0;
    std::string smallIcon;
    std::string channelId;
};

/// Reminders that the device shows while the game is in the background.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    /// Registering a channel again replaces it.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Answers the id by which the notification can be cancelled.
    virtual int Send(const Notification& notification) = 0;
    /// Removes a pending or shown notification. An id with nothing behind it is ignored.
    virtual void Cancel(int id) = 0;

    virtual NotificationPermission permission() const = 0;
    /// Asks the player. The permission reads `RequestPending` until the answer.
    virtual void RequestPermission() = 0;
    /// Lets the player change an answer given earlier.
    virtual void OpenSettings() = 0;
    /// Whether the request or the settings are up. The game does not have the focus meanwhile.
    virtual bool dialogOpen() const = 0;
};

} // namespace quillrun
