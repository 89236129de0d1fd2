#pragma once

#include "engine/Device/Alerts.h"
#include "engine/Device/InputEvent.h"

#include <deque>
#include <memory>
#include <optional>

namespace quillrun {

class AlertPanel;
class DesktopInput;
class DesktopWindow;

/// Alerts drawn over the game in its own window, one at a time. A dialog of the window system would stop the
/// frames and take the focus, and could not be answered with a gamepad. While one is up it takes all presses.
class DesktopAlerts final : public Alerts {
public:
    DesktopAlerts(DesktopWindow& window, DesktopInput& input);
    ~DesktopAlerts() override;

    void Show(AlertOptions options, Completion completion) override;
    /// Closes the alert whose button was pressed, and opens the next.
    void DeliverAnswer();

private:
    struct Request {
        AlertOptions options;
        Completion completion;
    };

    void OpenFirst();
    /// Each answers whether the game must not see the event. Releases go through, or a button would stay
    /// held.
    bool Take(const TouchEvent& event);
    bool Take(const HoverEvent& event);
    bool Take(const WheelEvent&) { return true; }
    bool Take(const KeyEvent& event);
    bool Take(const PadButtonEvent& event);
    bool Take(const PadAxisEvent& event);
    void Mark(int button);
    void GoBack();

    DesktopWindow& _window;
    DesktopInput& _input;
    std::deque<Request> _requests;
    std::unique_ptr<AlertPanel> _panel;
    int _marked = 0;
    int _touched = NoButton;
    std::optional<int> _answer;
};

} // namespace quillrun
