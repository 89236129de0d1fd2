/*
 * Offers a free chest for opening a partner's page and closes once the page has been opened. A
 * failed attempt shows a message and leaves the popup up, so the player can try again.
 */
#include "app/UI/Popups/System/PromofetchPopupController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "helpers/AlertMessenger/AlertMessenger.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/Localization/TextLocalizable.h"

namespace quillrun {

void PromofetchPopupController::WhenCreated() {
    _view.close->OnClick(*this, &PromofetchPopupController::BtnClosePressed);
    _view.openLink->OnClick(*this, &PromofetchPopupController::BtnOpenLinkPressed);
}

void PromofetchPopupController::PrepareToShow() {
    constexpr int Chests = 1;
    // The number serves twice: it picks the form of the text and fills the parameter in it.
    _view.description->SetLocalizableKeyAndParams(
        LocalizationManager::Instance().GetKeyWithPrefixForNumber("str.chests", Chests), Chests);
    DefaultPopupController::PrepareToShow();
}

void PromofetchPopupController::BtnOpenLinkPressed() {
    if (closed())
        return;
    DataManager& data = DataManager::Instance();
    if (!DataManager::hasInternetConnection())
        return AlertMessenger::DisplayNoInternetMessage();
    if (!data.OpenPromoFetchUrl())
        return AlertMessenger::DisplayUndefinedMessage();
    // Set only after the page has opened, so a "follow" result does not cover failed attempts.
    _closeAction = CloseAction::Follow;
    // Coming back from the partner's page should not start the next stage by itself.
    data.startActiveStage = false;
    Close();
}

} // namespace quillrun
