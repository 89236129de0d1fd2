#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quillrun {

enum class AlertTheme { System, Light, Dark };
enum class AlertButtonStyle { Default, Cancel, Destructive };

struct AlertButton {
    std::string text;
    AlertButtonStyle style = AlertButtonStyle::Default;
};

struct AlertOptions {
    std::string title;
    std::string message;
    AlertTheme theme = AlertTheme::System;
    std::vector<AlertButton> buttons;
};

/// The device's own modal dialogs. Frames go on while one is up.
class Alerts {
public:
    using Completion = std::function<void(int pressedIndex)>;

    /// The index reported when a dialog could not be shown, or was closed without a button.
    static constexpr int NoButton = -1;

    virtual ~Alerts() = default;

    /// The completion may be empty. It runs at the start of a later frame, or never if the game quits first.
    virtual void Show(AlertOptions options, Completion completion) = 0;
};

} // namespace quillrun
