#pragma once

#include "engine/Device/LocalNotifications.h"

#include <cstdint>
#include <memory>
#include <optional>

struct DBusConnection;

namespace quillrun {

/// The desktop's notification service, reached over the session bus. Without one, nothing is shown.
/// Calls block, for a second at most.
class NotificationBus {
public:
    /// Answers the desktop's id for what it now shows.
    std::optional<std::uint32_t> Show(const Notification& notification, NotificationImportance importance);
    void Close(std::uint32_t id);

private:
    struct Disconnect {
        void operator()(DBusConnection* connection) const;
    };

    /// Connects on first use, so that the game starts no slower for it.
    DBusConnection* connection();

    std::unique_ptr<DBusConnection, Disconnect> _connection;
};

} // namespace quillrun
