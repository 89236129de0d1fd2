/*
 * Shows two sorts of device alert: short messages with a single OK button, and the update prompt.
 * Messages share one timestamp that limits how often they appear; the prompt ignores it. The
 * prompt's answer arrives later in a callback, which either stores the time of a skip or opens the
 * store and raises the prompt again. The skip time lives in the preferences and so outlasts the
 * session.
 */
#include "helpers/AlertMessenger/AlertMessenger.h"

#include "engine/Device/Alerts.h"
#include "engine/Device/Clock.h"
#include "engine/Device/Platform.h"
#include "engine/Device/System.h"
#include "engine/Engine.h"
#include "engine/Storage/Preferences.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/TimeManager/QvTimeManager.h"

namespace quillrun {
namespace {

constexpr double QuietSeconds = 0.5;
constexpr std::string_view FailureHeader = "OOPS!";
constexpr std::string_view SkipKey = "LastSoftUpdateSkipTimestamp";
constexpr std::int64_t SkipSeconds = 7 * 24 * 60 * 60;
// Positions in the soft prompt's button list. They depend on the order in which
// DisplayAppUpdatePopup adds the buttons.
constexpr int SoftSkipButton = 0;
constexpr int SoftUpdateButton = 1;

Platform& Device() {
    return Engine::current().platform();
}

// A key without an entry falls back to the given text, so callers may pass either a key or plain
// words.
std::string TextOr(std::string_view key, std::string_view fallback) {
    const LocalizationManager& texts = LocalizationManager::Instance();
    return texts.HasKey(key) ? texts.GetTextValue(key) : std::string(fallback);
}

} // namespace

void AlertMessenger::DisplayMessage(std::string_view header, std::string_view body) {
    const double now = Device().clock().realTimeSinceStart();
    // A dropped message does not move the timestamp. With messages at 1.0, 1.3 and 1.6 seconds,
    // the second is dropped and the third is shown, 0.6 after the first.
    if (now - *_timestamp < QuietSeconds)
        return;
    *_timestamp = now;
    Device().alerts().Show(
        {.title = TextOr(header, header), .message = TextOr(body, body), .buttons = {{"OK"}}}, {});
}

void AlertMessenger::DisplayNoInternetMessage() {
    DisplayMessage(FailureHeader, "No internet connection");
}

void AlertMessenger::DisplayUndefinedMessage() {
    DisplayMessage(FailureHeader, "Something went wrong");
}

void AlertMessenger::DisplayTimeoutMessage() {
    DisplayMessage(FailureHeader, "Request Timeout");
}

bool AlertMessenger::DisplayAppUpdatePopup(bool isForcedUpdate) {
    const std::int64_t skippedAt = Preferences::current().GetInt(SkipKey);
    // A skip at time T silences the soft prompt until T + 604800 seconds; a forced one ignores it.
    if (!isForcedUpdate && QvTimeManager::UnixUtcNow() - skippedAt < SkipSeconds)
        return false;

    AlertOptions prompt{.title = TextOr("str.update.header", "Update your app"),
                        .message =
                            TextOr("str.update.message", "Please update your app to enjoy latest features!")};
    // Must be added before the update button to keep index 0.
    if (!isForcedUpdate)
        prompt.buttons.push_back({TextOr("str.update.cancel", "Remind later"), AlertButtonStyle::Cancel});
    prompt.buttons.push_back({TextOr("str.update.accept", "Update now")});

    Device().alerts().Show(std::move(prompt), [isForcedUpdate](int pressed) {
        // Closed without a choice: no skip is stored, so the next call may ask again.
        if (pressed == Alerts::NoButton)
            return;
        // Tested first, because a forced prompt has one button and its index 0 would otherwise
        // count as a skip.
        if (isForcedUpdate)
            OnForcedUpdateButtonClick();
        else if (pressed == SoftSkipButton)
            OnSkipButtonClick();
        else if (pressed == SoftUpdateButton)
            OnUpdateButtonClick();
    });
    return true;
}

void AlertMessenger::OpenStore() {
    // Without a store address there is no page: the identifier alone is no address to open.
    const std::string store = System::storeDetailsAddress();
    if (!store.empty())
        Device().system().OpenUrl(store + System::appIdentifier());
}

void AlertMessenger::OnSkipButtonClick() {
    Preferences::current().SetInt(SkipKey, QvTimeManager::UnixUtcNow());
}

void AlertMessenger::OnUpdateButtonClick() {
    OpenStore();
    // No skip time was written, so the prompt is there again when the player returns.
    DisplayAppUpdatePopup(false);
}

void AlertMessenger::OnForcedUpdateButtonClick() {
    OpenStore();
    DisplayAppUpdatePopup(true);
}

} // namespace quillrun
