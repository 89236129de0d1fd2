/*
 * Closes the popup from either button and hands the chosen result to the callback after the popup
 * has hidden.
 */
#include "app/UI/Hud/ConfirmExitController.h"

#include "app/UI/Kit/Buttons/ButtonExt.h"

namespace quillrun {

void ConfirmExitController::WhenCreated() {
    _view.playOn->OnClick(*this, &ConfirmExitController::BtnPlayOnPressed);
    _view.exit->OnClick(*this, &ConfirmExitController::BtnExitPressed);
}

void ConfirmExitController::AfterHideAction() {
    DefaultPopupController::AfterHideAction();
    _closeAction(_closeResult);
}

void ConfirmExitController::BtnExitPressed() {
    if (closed())
        return;
    // Must be set before Close(), because AfterHideAction passes it on.
    _closeResult = Result::Exit;
    Close();
}

} // namespace quillrun
