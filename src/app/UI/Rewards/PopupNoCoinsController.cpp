/*
 * Wires both buttons of the popup to the same closing handler, as neither has another effect.
 */
#include "app/UI/Rewards/PopupNoCoinsController.h"

#include "app/UI/Kit/Buttons/ButtonExt.h"

namespace quillrun {

void PopupNoCoinsController::WhenCreated() {
    _view.close->OnClick(*this, &PopupNoCoinsController::BtnClosePressed);
    _view.confirm->OnClick(*this, &PopupNoCoinsController::BtnClosePressed);
}

} // namespace quillrun
