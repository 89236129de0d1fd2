#pragma once

#include "engine/Device/LocalNotifications.h"
#include "platform/Desktop/NotificationScheduler.h"

#include <filesystem>

namespace quillrun {

class Alerts;

/// Notifications on the desktop. A desktop has no permission of its own to ask for, so the question is put in
/// an alert and the answer is kept in the data folder.
class DesktopNotifications final : public LocalNotifications {
public:
    DesktopNotifications(Alerts& alerts, const std::filesystem::path& dataFolder);

    void RegisterChannel(const NotificationChannel& channel) override { _channels[channel.id] = channel; }
    int Send(const Notification& notification) override;
    void Cancel(int id) override { _scheduler.Cancel(id); }

    NotificationPermission permission() const override;
    void RequestPermission() override { Ask(); }
    void OpenSettings() override { Ask(); }
    bool dialogOpen() const override { return _dialogOpen; }

private:
    void Ask();
    void Store() const;

    Alerts& _alerts;
    std::filesystem::path _stateFile;
    NotificationPermission _permission = NotificationPermission::NotRequested;
    /// Kept across restarts, so that an id from an earlier run never names a notification of this one.
    std::uint16_t _lastId = 0;
    bool _dialogOpen = false;
    std::map<std::string, NotificationChannel> _channels;
    NotificationScheduler _scheduler;
};

} // namespace quillrun
