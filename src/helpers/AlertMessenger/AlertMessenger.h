#pragma once

#include "engine/Core/EngineLocal.h"

#include <string_view>

namespace quillrun {

/// The few messages that use the device's own alerts instead of the game's popups. No call waits for the
/// answer.
class AlertMessenger {
public:
    /// The alerts need no setting up.
    static void Initialize() {}

    /// Each text is translated if it is a key of the text table. Within half a second of the last message, or
    /// of the start, it is dropped.
    static void DisplayMessage(std::string_view header, std::string_view body);
    static void DisplayNoInternetMessage();
    static void DisplayUndefinedMessage();
    static void DisplayTimeoutMessage();

    /// Asks the player to update, and comes back after each visit to the store. Only a soft prompt can be put
    /// off, for a week; in that week this answers false.
    static bool DisplayAppUpdatePopup(bool isForcedUpdate);

private:
    static void OpenStore();
    static void OnSkipButtonClick();
    static void OnUpdateButtonClick();
    static void OnForcedUpdateButtonClick();

    /// When the last message was shown, in real seconds since the start.
    static inline const EngineLocal<double> _timestamp;
};

} // namespace quillrun
