#include "platform/Headless/RecordedNotifications.h"

namespace quillrun {
namespace {

/// The rest of the frame that opens a dialog, and the next one.
constexpr int DialogFrames = 2;

} // namespace

int RecordedNotifications::Send(const Notification& notification) {
    _pending[++_lastId] = notification;
    return _lastId;
}

void RecordedNotifications::RequestPermission() {
    _permission = NotificationPermission::RequestPending;
    _dialogFramesLeft = DialogFrames;
}

void RecordedNotifications::OpenSettings() {
    ++_timesSettingsOpened;
    _dialogFramesLeft = DialogFrames;
}

void RecordedNotifications::BeginFrame() {
    if (dialogOpen() && --_dialogFramesLeft == 0)
        _permission = _playerAllows ? NotificationPermission::Allowed : NotificationPermission::Denied;
}

} // namespace quillrun
