/*
 * Shows one mask as a cell and lets the player upgrade it. Initialize just stores the id; the
 * drawing happens when hidden content is shown, when that mask is upgraded, or on a direct call to
 * UpdateContent. What the cell draws is read afresh from the saves and the data manager each time,
 * so the cell itself keeps no level or cards. The upgrade is static and takes its owner, icon and
 * stars as arguments, so it can serve another view as well.
 */
#include "app/UI/Main/Collection/CellMaskUpgrade.h"

#include "app/Data/DataManager.h"
#include "app/Saves/SavesManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Main/Collection/UpgradeBlock.h"
#include "app/UI/Shell/GameStateController.h"
#include "core/Masks/MasksSettings.h"
#include "engine/Scene/Instantiate.h"
#include "helpers/Feedbacks/HapticController.h"
#include "helpers/Settings/GameSettings.h"

namespace quillrun {
namespace {

constexpr Vec2 CellSize{68, 92};
constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.1f;

UpgradeNumbers NumbersOf(int maskId) {
    const MaskState* state = SavesManager::gameProgress().FindMaskState(maskId);
    // A mask without a saved state counts as level 0 with no cards.
    return UpgradeNumbers::Of(state ? state->level : 0, state ? state->cards : 0,
                              DataManager::Instance().masksUpgradeData());
}

} // namespace

void CellMaskUpgrade::WhenCreated() {
    _view.button->OnClick(
        *this, [this] { GameStateController::Instance().ShowMaskInfo("cell_mask_pressed", _maskId); });
    upgradeButton().OnClick(*this, &CellMaskUpgrade::BtnUpgradePressed);
}

void CellMaskUpgrade::WhenEnabled() {
    Listen(DataManager::OnMaskUpgraded, [this](int maskId) {
        // The signal tells of any mask's upgrade, and the other cells have nothing to redraw.
        if (maskId == _maskId)
            UpdateContent();
    });
}

ButtonExt& CellMaskUpgrade::upgradeButton() const {
    return _view.upgrade->upgrade();
}

void CellMaskUpgrade::Initialize(int maskId) {
    _initialized = true;
    _maskId = maskId;
}

void CellMaskUpgrade::SetContentVisible(bool visible) {
    Node& content = _view.button->content();
    // Repeated calls with the same state cost nothing, but they do not redraw either; use
    // UpdateContent for that.
    if (content.activeSelf() == visible)
        return;
    content.SetActive(visible);
    if (visible)
        UpdateContent();
}

void CellMaskUpgrade::UpdateContent() {
    // Content may be shown before the cell has a mask, and id 0 must not be drawn as if it were
    // one.
    if (!_initialized)
        return;
    DataManager& data = DataManager::Instance();
    const MaskData* mask = MasksSettings::FindMaskData(_maskId);
    _view.header->setLocalizableKey(mask ? mask->nameKey : "");
    const bool active = data.activeMaskId() == _maskId;
    _view.mask->setMaskId(_maskId);
    _view.mask->setLocked(false);
    _view.mask->AnimateMask(active);
    _view.background->setColor(active ? GameSettings::greenColor() : GameSettings::yellowColor());
    const UpgradeNumbers numbers = NumbersOf(_maskId);
    // Levels are stored from 0 and shown from 1, so a stored 2 reads as 3.
    _view.level->SetParams(numbers.level + 1);
    _view.upgrade->Show(numbers);
}

bool CellMaskUpgrade::Upgrade(int maskId, Component& owner, Node& icon, StarsEffectController& stars) {
    const UpgradeNumbers numbers = NumbersOf(maskId);
    const MaskData* mask = MasksSettings::FindMaskData(maskId);
    // Paying comes last, so that nothing is spent on a mask that is unknown or not ready.
    if (!mask || !numbers.ready || !numbers.Pay("mask." + mask->name))
        return false;
    DataManager::Instance().UpgradeMask(maskId);
    stars.ActivateEmitter();
    // A second quick upgrade would otherwise leave two pulses pulling at one scale. The new pulse
    // may start from any size, since it ends at 1.
    Component::KillTweensOf(Ref(icon));
    owner.Sequence()
        .Append(owner.Animate(icon).Scale(PulseScale, PulseSeconds).Eased(Ease::OutQuad))
        .Append(owner.Animate(icon).Scale(1, PulseSeconds).Eased(Ease::InQuad));
    GameStateController::PlayUpgradeSound();
    HapticController::Instance().Play(HapticPattern::Success);
    return true;
}

void CellMaskUpgrade::BtnUpgradePressed() {
    if (!_initialized || !Upgrade(_maskId, *this, _view.mask->node(), *_view.stars))
        return;
    // The numbers are read again because the upgrade changed them. A mask that is ready for yet
    // another level is not redeemed yet.
    if (!NumbersOf(_maskId).ready)
        DataManager::Instance().RedeemVisitedMask(_maskId);
}

CellMaskUpgrade& CellMaskUpgradeTemplate(Node& parent) {
    const BuildScope scope;
    const auto button = AddCellButton(parent, "Mask").Size(CellSize.x, CellSize.y);
    CellMaskUpgrade::View view;
    view.button = button;
    Node& content = button->content();
    view.background = AddFrame(content, "ui/frames/card-lit").Fill(1);
    // The sparkles stay still until Upgrade sets them off.
    view.stars =
        AddSparkles(content, {.activateEmitterOnStart = false, .timeout = 1, .starsColor = Palette::Yellow});
    const auto column = AddColumn(content, 2).Fill(4);
    view.header = AddText(column).Align(At::Center);
    view.level = AddLevelPlate(column).Align(At::Center);
    const auto hero = AddBox(column, 0, 36);
    view.mask = AddMaskPicture(hero).Scaled(3).Pin(At::Center);
    view.upgrade = AddUpgradeBlock(column);
    // The component sits on the button's node and not on the content, so hiding the content leaves
    // the cell itself active and listening.
    return button->node().Add<CellMaskUpgrade>(view);
}

} // namespace quillrun
