#pragma once

#include "engine/Device/LocalNotifications.h"

#include <map>

namespace quillrun {

/// Keeps the notifications that are sent. Its dialogs stay up for one frame and get a scripted answer.
class RecordedNotifications final : public LocalNotifications {
public:
    void RegisterChannel(const NotificationChannel& channel) override { _channels[channel.id] = channel; }
    int Send(const Notification& notification) override;
    void Cancel(int id) override { _pending.erase(id); }

    NotificationPermission permission() const override { return _permission; }
    void RequestPermission() override;
    void OpenSettings() override;
    bool dialogOpen() const override { return _dialogFramesLeft > 0; }

    void BeginFrame();

    void setPermission(NotificationPermission permission) { _permission = permission; }
    /// What the player answers in the dialogs from now on.
    void setPlayerAllows(bool allows) { _playerAllows = allows; }

    const std::map<std::string, NotificationChannel>& channels() const { return _channels; }
    /// What was sent and not cancelled, by id.
    const std::map<int, Notification>& pending() const { return _pending; }
    int timesSettingsOpened() const { return _timesSettingsOpened; }

private:
    std::map<std::string, NotificationChannel> _channels;
    std::map<int, Notification> _pending;
    int _lastId = 0;
    NotificationPermission _permission = NotificationPermission::NotRequested;
    bool _playerAllows = true;
    int _dialogFramesLeft = 0;
    int _timesSettingsOpened = 0;
};

} // namespace quillrun
