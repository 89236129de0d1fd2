/*
 * Keeps alerts in a queue whose front is the one on screen. While a panel is open, an input filter
 * sends each event to a Take overload, which moves the mark or records an answer. Nothing closes
 * at that moment: DeliverAnswer later removes the panel, opens the next alert and calls the
 * completion.
 */
#include "platform/Desktop/DesktopAlerts.h"

#include "engine/Input/Input.h"
#include "platform/Desktop/AlertPanel.h"
#include "platform/Desktop/DesktopInput.h"
#include "platform/Desktop/DesktopWindow.h"

namespace quillrun {

DesktopAlerts::DesktopAlerts(DesktopWindow& window, DesktopInput& input) : _window(window), _input(input) {}

DesktopAlerts::~DesktopAlerts() = default;

void DesktopAlerts::Show(AlertOptions options, Completion completion) {
    _requests.push_back({std::move(options), std::move(completion)});
    if (!_panel)
        OpenFirst();
}

void DesktopAlerts::DeliverAnswer() {
    if (!_answer)
        return;
    // Emptied at once, because OpenFirst below may already set the answer of the next alert.
    const int index = *std::exchange(_answer, std::nullopt);
    // Moved out before pop_front destroys the request that holds it.
    const Completion completion = std::move(_requests.front().completion);
    _requests.pop_front();
    // The filter and the overlay both use `_panel`, so they go before it does.
    _input.setFilter({});
    _window.setOverlay({});
    _panel.reset();
    if (!_requests.empty())
        OpenFirst();
    // Called last, when the queue is settled. A completion that calls Show either queues behind
    // the alert now open or opens its own at once.
    if (completion)
        completion(index);
}

void DesktopAlerts::OpenFirst() {
    const AlertOptions& options = _requests.front().options;
    _panel = std::make_unique<AlertPanel>(options);
    _marked = 0;
    _touched = NoButton;
    // Without buttons there is nothing to press, so the next DeliverAnswer closes the alert.
    if (options.buttons.empty())
        _answer = NoButton;
    _input.setFilter([this](const InputEvent& event) {
        return std::visit([this](const auto& some) { return Take(some); }, event);
    });
    _window.setOverlay([this](Bitmap& frame) { _panel->Paint(frame, _marked); });
}

// A press counts only if it begins and ends on the same button. Sliding off cancels it, and so
// does a touch that began before the alert opened.
bool DesktopAlerts::Take(const TouchEvent& event) {
    const int button = _panel->ButtonAt(event.position, _window.screenSize());
    if (event.phase == TouchPhase::Began) {
        _touched = button;
        Mark(button);
    } else if (event.phase == TouchPhase::Ended && button != NoButton && button == _touched) {
        _answer = button;
    }
    return event.phase == TouchPhase::Began || event.phase == TouchPhase::Moved;
}

bool DesktopAlerts::Take(const HoverEvent& event) {
    Mark(_panel->ButtonAt(event.position, _window.screenSize()));
    return true;
}

bool DesktopAlerts::Take(const KeyEvent& event) {
    // Keys that stand for a pad button arrive a second time as a PadButtonEvent, and are handled
    // there.
    if (event.down && event.key == Key::Escape)
        GoBack();
    return event.down;
}

bool DesktopAlerts::Take(const PadButtonEvent& event) {
    if (!event.down)
        return false;
    switch (event.button) {
    case PadButton::Up: Mark(_marked - 1); break;
    case PadButton::Down: Mark(_marked + 1); break;
    case PadButton::A: _answer = _marked; break;
    case PadButton::B: GoBack(); break;
    default: break;
    }
    return true;
}

bool DesktopAlerts::Take(const PadAxisEvent& event) {
    // Small values pass, so the game still learns that a stick has come back to rest.
    return std::abs(event.value) > Input::DeadZone;
}

void DesktopAlerts::Mark(int button) {
    // Stepping past either end does nothing, so the mark does not wrap around.
    if (button == _marked || button < 0 || button >= std::ssize(_requests.front().options.buttons))
        return;
    _marked = button;
    _window.Refresh();
}

// Going back presses the cancel button, or else the sole button. With two buttons and no cancel
// among them it does nothing, and the alert stays.
void DesktopAlerts::GoBack() {
    const std::vector<AlertButton>& buttons = _requests.front().options.buttons;
    const auto cancel = std::ranges::find(buttons, AlertButtonStyle::Cancel, &AlertButton::style);
    if (cancel != buttons.end())
        _answer = static_cast<int>(cancel - buttons.begin());
    else if (buttons.size() == 1)
        _answer = 0;
}

} // namespace quillrun
