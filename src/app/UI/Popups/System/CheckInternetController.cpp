/*
 * Builds the offline notice and checks at every step whether it can go.
 */
#include "app/UI/Popups/System/CheckInternetController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Shell/GameStateController.h"

namespace quillrun {

void CheckInternetController::EveryStep() {
    // The connection is asked for only while the popup is open and touches are enabled; otherwise
    // closing waits for a later step.
    if (!closed() && GameStateController::Instance().touchesEnabled() && DataManager::hasInternetConnection())
        Close();
}

CheckInternetController& CheckInternetTemplate(Node& root) {
    const PopupFrame frame = AddPopupFrame(root, "CheckInternet");
    AddHeader(frame.panel, "str.noInternet");
    AddFlipBook(AddShowcase(frame.panel, 48), "shell/system/antenna", 4);
    AddParagraph(frame.panel, "str.noInternet.text");
    return root.Add<CheckInternetController>(frame);
}

} // namespace quillrun
