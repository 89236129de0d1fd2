/*
 * Presents one mask and lets the player put it on without closing the popup. UpdateContent derives
 * the picture's animation and the button's state from the active mask id, so it runs before
 * showing and again after each selection.
 */
#include "app/UI/Popups/System/MaskSantaController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Effects/UIMaskController.h"
#include "app/UI/Shell/GameStateController.h"
#include "core/Masks/MasksSettings.h"
#include "helpers/Localization/TextLocalizable.h"

namespace quillrun {

void MaskSantaController::WhenCreated() {
    _view.close->OnClick(*this, &MaskSantaController::BtnClosePressed);
    _view.select->OnClick(*this, &MaskSantaController::BtnSelectPressed);
}

void MaskSantaController::PrepareToShow() {
    // The opener passes only a mask of the catalogue; without one the header keeps its own text.
    if (const MaskData* mask = MasksSettings::FindMaskData(_maskId))
        _view.header->setLocalizableKey(mask->nameKey);
    _view.maskIcon->setMaskId(_maskId);
    // A mask that is already worn thus opens with a disabled button captioned as selected.
    UpdateContent();
    DefaultPopupController::PrepareToShow();
}

void MaskSantaController::BtnSelectPressed() {
    // Stored before the refresh, which compares this id; the other way round the button would
    // still offer the mask.
    DataManager::Instance().setActiveMaskId(_maskId);
    UpdateContent();
    // The refresh has just disabled the pressed button, so the active button is updated after it.
    GameStateController::Instance().UpdateActiveButton();
}

void MaskSantaController::UpdateContent() {
    const bool selected = DataManager::Instance().activeMaskId() == _maskId;
    _view.maskIcon->AnimateMask(selected);
    _view.select->setState(selected ? ButtonExtState::Disabled : ButtonExtState::Normal);
    _view.select->setCaptionLocalizableKey(selected ? "str.btn.selected" : "str.btn.select");
}

} // namespace quillrun
