/*
 * Numbers notifications, and passes them to the scheduler once the player has agreed. The last id
 * and the answer live in a small text file, which is read at construction and rewritten whole
 * whenever either changes.
 */
#include "platform/Desktop/DesktopNotifications.h"

#include "engine/Device/Alerts.h"

#include <fstream>
#include <utility>

namespace quillrun {
namespace {

// The position of "Allow" among the buttons in Ask; the two must change together.
constexpr int AllowButton = 0;

constexpr std::string_view AllowedWord = "allowed";
constexpr std::string_view DeniedWord = "denied";

} // namespace

DesktopNotifications::DesktopNotifications(Alerts& alerts, const std::filesystem::path& dataFolder)
    : _alerts(alerts), _stateFile(dataFolder / "notifications") {
    std::string answer;
    // A missing file leaves the id at 0 and the answer empty, and so the permission at
    // NotRequested.
    std::ifstream(_stateFile) >> _lastId >> answer;
    if (answer == AllowedWord)
        _permission = NotificationPermission::Allowed;
    else if (answer == DeniedWord)
        _permission = NotificationPermission::Denied;
}

int DesktopNotifications::Send(const Notification& notification) {
    // An id is used up even if nothing gets shown. It has 16 bits, so 65535 is followed by 0.
    ++_lastId;
    Store();
    const auto channel = _channels.find(notification.channelId);
    if (channel != _channels.end() && _permission == NotificationPermission::Allowed)
        _scheduler.Add(_lastId, notification, channel->second.importance);
    return _lastId;
}

NotificationPermission DesktopNotifications::permission() const {
    // An open question hides an earlier denial, but not a permission already given, which holds
    // until the new answer comes.
    const bool awaitsAnswer = _dialogOpen && _permission != NotificationPermission::Allowed;
    return awaitsAnswer ? NotificationPermission::RequestPending : _permission;
}

void DesktopNotifications::Ask() {
    // A second request while the question is open adds no second alert.
    if (std::exchange(_dialogOpen, true))
        return;
    AlertOptions question{.title = "Notifications",
                          .message = "Allow Quillrun to show notifications while it is in the background?",
                          .buttons = {{"Allow"}, {"Don't allow", AlertButtonStyle::Cancel}}};
    _alerts.Show(std::move(question), [this](int pressed) {
        _dialogOpen = false;
        // Closed without a choice: the earlier permission stands, and nothing is written.
        if (pressed == Alerts::NoButton)
            return;
        _permission =
            pressed == AllowButton ? NotificationPermission::Allowed : NotificationPermission::Denied;
        Store();
    });
}

void DesktopNotifications::Store() const {
    std::ofstream file(_stateFile);
    file << _lastId << '\n';
    if (_permission != NotificationPermission::NotRequested)
        file << (_permission == NotificationPermission::Allowed ? AllowedWord : DeniedWord) << '\n';
}

} // namespace quillrun
