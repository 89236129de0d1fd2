/*
 * Keeps the chest button's badge and caption in step with the chests. The badge value decides the
 * caption: any value but 0 offers opening, while 0 leaves the caption to the countdown to the next
 * free chest.
 */
#include "app/UI/Main/Header/BtnFreeChestController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Shell/GameStateController.h"
#include "helpers/TimeManager/QvTimeManager.h"

namespace quillrun {

int BtnFreeChestController::badgeValue() {
    const DataManager& data = DataManager::Instance();
    // Chests waiting to be opened come first and show their number, such as 3; a free chest alone
    // gives -1, and 0 means there is nothing to open.
    return data.hasChestsToOpen() ? data.chestsCount() : data.freeChestAvailable() ? -1 : 0;
}

void BtnFreeChestController::BtnPressed() {
    GameStateController::Instance().ShowChestPopup("btn_chest_pressed", "main_screen");
}

void BtnFreeChestController::WhenCreated() {
    _buttonExt->OnClick(*this, BtnPressed);
}

void BtnFreeChestController::WhenEnabled() {
    Listen(DataManager::OnFreeChestChanged, &BtnFreeChestController::UpdateContent);
}

void BtnFreeChestController::UpdateContent() const {
    _buttonExt->setBadgeValue(badgeValue());
    if (_buttonExt->badgeValue() != 0)
        _buttonExt->setCaptionLocalizableKey("str.btn.open");
    UpdateCountdown();
}

void BtnFreeChestController::UpdateCountdown() const {
    // Without this check the time would overwrite the caption that offers opening.
    if (_buttonExt->badgeValue() != 0)
        return;
    const TimeText time =
        QvTimeManager::SeparateTimeToShortLocalizedString(DataManager::Instance().timeToNextFreeChest());
    _buttonExt->SetCaptionLocalizableKeyAndParams(time.key, time.parameters);
}

} // namespace quillrun
