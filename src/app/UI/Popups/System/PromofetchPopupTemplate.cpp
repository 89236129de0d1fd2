/*
 * Builds the partner offer and gives the controller its description and two buttons.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Popups/System/PromofetchPopupController.h"

namespace quillrun {

PromofetchPopupController& PromofetchPopupTemplate(Node& root) {
    const PopupFrame frame = AddPopupFrame(root, "PromoFetch");
    PromofetchPopupController::View view;

    view.close = AddCloseButton(AddHeader(frame.panel, "str.promo"));
    AddFlipBook(AddShowcase(frame.panel, 48, Palette::Purple), "shell/system/gift", 6);
    // A starting text for one chest; PrepareToShow sets the key and number again from its own
    // constant.
    view.description = AddParagraph(frame.panel, "str.chests.1", 1);
    view.openLink =
        AddFilledButton(AddBox(frame.panel).Grow().Height(24), "OpenLink", "str.btn.openLink").Fill();

    return root.Add<PromofetchPopupController>(frame, view);
}

} // namespace quillrun
