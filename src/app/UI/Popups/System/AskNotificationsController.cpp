/*
 * Stores the answer to the reminder question and closes the popup. Both buttons mark the question
 * as asked; confirming also switches reminders on and enables notifications. The popup closes
 * without a press when focus returns and notifications are already enabled.
 */
#include "app/UI/Popups/System/AskNotificationsController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "helpers/Notifications/NotificationsHelper.h"

namespace quillrun {

void AskNotificationsController::WhenCreated() {
    _view.confirm->OnClick(*this, &AskNotificationsController::BtnConfirmPressed);
    _view.cancel->OnClick(*this, &AskNotificationsController::BtnCancelPressed);
}

/// The player may have allowed reminders in the system's settings meanwhile.
void AskNotificationsController::WhenFocusChanges(bool focused) {
    if (focused && NotificationsHelper::notificationsEnabled())
        Close();
}

void AskNotificationsController::BtnConfirmPressed() {
    // Ignores a press that comes once the popup is closed, so notifications are not enabled again.
    if (closed())
        return;
    // Set before Close, as the hide delay and the result depend on it.
    _closeAction = CloseAction::Confirm;
    DataManager& data = DataManager::Instance();
    data.setNotificationAsked(true);
    data.setNotificationsOn(true);
    NotificationsHelper::Instance().EnableNotifications();
    Close();
}

void AskNotificationsController::BtnCancelPressed() {
    DataManager::Instance().setNotificationAsked(true);
    Close();
}

} // namespace quillrun
