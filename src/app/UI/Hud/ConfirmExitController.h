/*
 * A popup with two buttons whose answer starts as Resume and turns to Exit when the exit button is
 * pressed. The base class drives showing and closing, and the answer goes out through the callback
 * given at construction.
 */
#pragma once

#include "app/UI/Popups/DefaultPopupController.h"
#include "app/UI/Popups/PopupResults.h"

namespace quillrun {

class ButtonExt;

/// Asks before an event's run is left, since the try is lost.
class ConfirmExitController final : public DefaultPopupController {
public:
    using Result = ConfirmExitResult;
    using Callback = std::function<void(Result)>;

    struct View {
        Ref<ButtonExt> playOn;
        Ref<ButtonExt> exit;
    };

    ConfirmExitController(const PopupFrame& frame, View view, Callback closeAction)
        : DefaultPopupController(frame), _view(view), _closeAction(std::move(closeAction)) {}

private:
    std::string popupId() const override { return "confirm_exit"; }
    std::string result() const override { return _closeResult == Result::Exit ? "exit" : "resume"; }

    void WhenCreated() override;
    void AfterHideAction() override;
    void BtnPlayOnPressed() { Close(); }
    void BtnExitPressed();

    View _view;
    Callback _closeAction;
    // Stays Resume if the popup closes without the exit button, so such a close plays on.
    Result _closeResult = Result::Resume;
};

ConfirmExitController& ConfirmExitTemplate(Node& root, ConfirmExitController::Callback closeAction);

} // namespace quillrun
