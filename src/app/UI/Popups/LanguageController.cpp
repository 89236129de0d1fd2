/*
 * Fills the popup's list with one button per language and keeps the mark on the current one. A
 * press moves the mark, stores the choice in DataManager and reports it.
 */
#include "app/UI/Popups/LanguageController.h"

#include "app/UI/Popups/ButtonLanguage.h"
#include "app/UI/Popups/ReportSetting.h"
#include "helpers/Localization/LocalizationManager.h"

namespace quillrun {

void LanguageController::WhenCreated() {
    _view.close->OnClick(*this, &LanguageController::BtnClosePressed);
}

void LanguageController::PrepareToShow() {
    for (const std::string& language : LocalizationManager::Instance().languages()) {
        const Ref<ButtonLanguage> button = _buttons.emplace_back(AddLanguageButton(*_view.list));
        button->setLanguage(language);
        button->OnClick(*this, [this, button] { BtnLanguageDown(*button); });
    }
    // Comes after the loop because Select reaches only the buttons already in the list.
    Select(DataManager::Instance().currentLanguage());
    DefaultPopupController::PrepareToShow();
}

void LanguageController::BtnLanguageDown(const ButtonLanguage& button) {
    Select(button.language());
    DataManager::Instance().setCurrentLanguage(button.language());
    ReportSetting("language_" + button.language());
}

void LanguageController::Select(std::string_view language) {
    // Visits every button, so marking one language also clears the mark on the one before.
    for (const auto& button : _buttons)
        button->setSelected(button->language() == language);
}

} // namespace quillrun
