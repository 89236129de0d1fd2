/*
 * Builds the exit popup's contents piece by piece and adds its controller to the root.
 */
#include "app/UI/Hud/ConfirmExitController.h"
#include "app/UI/Kit/Kit.h"

namespace quillrun {

ConfirmExitController& ConfirmExitTemplate(Node& root, ConfirmExitController::Callback closeAction) {
    const PopupFrame frame = AddPopupFrame(root, "ConfirmExit");
    ConfirmExitController::View view;
    AddHeader(frame.panel, "str.confirmExit.header");
    AddFlipBook(AddShowcase(frame.panel, 48), "hud/popups/broken-heart", 4);
    AddParagraph(frame.panel, "str.confirmExit.text");
    view.exit = AddOutlinedButton(frame.panel, "Exit", "str.btn.exit");
    view.playOn = AddFilledButton(frame.panel, "PlayOn", "str.btn.playOn").Height(24);
    // Comes last, since the controller takes its own copy of the view and needs both buttons set
    // by then.
    return root.Add<ConfirmExitController>(frame, view, std::move(closeAction));
}

} // namespace quillrun
