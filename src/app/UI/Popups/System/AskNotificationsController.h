/*
 * Declares the reminder question, which closes on one of its buttons or when notifications turn
 * out to be enabled. The choice in _closeAction decides both the reported result and how long the
 * hide animation waits.
 */
#pragma once

#include "app/UI/Popups/DefaultPopupController.h"

namespace quillrun {

class ButtonExt;

/// Asks once, after the first free chest, whether the game may send reminders.
class AskNotificationsController final : public DefaultPopupController {
public:
    enum class CloseAction { Cancel, Confirm };

    struct View {
        Ref<ButtonExt> confirm;
        Ref<ButtonExt> cancel;
    };

    AskNotificationsController(const PopupFrame& frame, View view)
        : DefaultPopupController(frame), _view(view) {}

private:
    // Closing by a tap outside would skip the handlers that record the question as asked.
    bool canBeClosedOutside() const override { return false; }
    /// The system's own question comes up meanwhile.
    float hideAnimationDelay() const override { return _closeAction == CloseAction::Confirm ? 0.5f : 0; }
    std::string popupId() const override { return "ask_notification"; }
    std::string result() const override {
        return _closeAction == CloseAction::Confirm ? "confirm" : "cancel";
    }

    void WhenCreated() override;
    void WhenFocusChanges(bool focused) override;

    void BtnConfirmPressed();
    void BtnCancelPressed();

    View _view;
    // Only the confirm button changes this, so closing by itself on regained focus also reports
    // "cancel" and hides without the half second's delay.
    CloseAction _closeAction = CloseAction::Cancel;
};

AskNotificationsController& AskNotificationsTemplate(Node& root);

} // namespace quillrun
