/*
 * Lays out the reminder question and passes its two buttons to the controller, which is added last
 * because it copies the view.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Popups/System/AskNotificationsController.h"

namespace quillrun {

AskNotificationsController& AskNotificationsTemplate(Node& root) {
    const PopupFrame frame = AddPopupFrame(root, "AskNotifications");
    AskNotificationsController::View view;

    AddHeader(frame.panel, "str.askNotifications");
    AddFlipBook(AddShowcase(frame.panel, 48), "shell/system/bell", 8);
    AddParagraph(frame.panel, "str.askNotifications.text");

    const auto buttons = AddRow(frame.panel);
    // The row is filled in the order of the calls: the refusal first, the permission second.
    view.cancel = AddOutlinedButton(buttons, "NotNow", "str.btn.notNow");
    view.confirm = AddFilledButton(buttons, "Allow", "str.btn.allow");

    return root.Add<AskNotificationsController>(frame, view);
}

} // namespace quillrun
