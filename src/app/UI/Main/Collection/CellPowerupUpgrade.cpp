/*
 * Builds one powerup cell, fills it and handles its presses. The template puts the widgets
 * together and hands them over as a View, and Initialize then ties the cell to a powerup type;
 * before that call UpdateContent and the upgrade press have no effect. The cell keeps no copy of
 * level or cards: redraws and upgrade presses read them from the saved progress, so UpdateContent
 * is enough to catch up with a change made elsewhere.
 */
#include "app/UI/Main/Collection/CellPowerupUpgrade.h"

#include "app/Data/DataManager.h"
#include "app/Saves/SavesManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Main/Collection/UpgradeBlock.h"
#include "app/UI/Rewards/Celebration.h"
#include "core/Powerups/PowerupsSettings.h"
#include "engine/Scene/Instantiate.h"
#include "helpers/Feedbacks/HapticController.h"

namespace quillrun {
namespace {

constexpr Vec2 CellSize{100, 196};
constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.1f;
/// Power-up icons are 16 pixels, shown three times over: the box holds them whole, clear of the level above.
constexpr int IconScale = 3;
constexpr float IconHeight = 16 * IconScale;

// A powerup without a saved state counts as level 0 with 0 cards, so callers need no case of their
// own for it.
UpgradeNumbers NumbersOf(PowerupType type) {
    const PowerupState* state = SavesManager::gameProgress().FindPowerupState(type);
    return UpgradeNumbers::Of(state ? state->level : 0, state ? state->cards : 0,
                              DataManager::Instance().powerupsUpgradeData());
}

} // namespace

std::string CellPowerupUpgrade::EffectText(float seconds) {
    return fmt::format("{:.1f}", seconds);
}

void CellPowerupUpgrade::WhenCreated() {
    _view.button->OnClick(*this, &CellPowerupUpgrade::BtnCellPressed);
    upgradeButton().OnClick(*this, &CellPowerupUpgrade::BtnUpgradePressed);
}

ButtonExt& CellPowerupUpgrade::upgradeButton() const {
    return _view.upgrade->upgrade();
}

void CellPowerupUpgrade::Initialize(PowerupType type) {
    _initialized = true;
    _type = type;
    const PowerupInfo* info = PowerupsSettings::FindPowerupInfo(type);
    _view.icon->setSprite(info ? info->icon : Sprite());
    _view.header->setLocalizableKey(info ? info->cardNameKey() : "");
    _view.description->setLocalizableKey(info ? info->descriptionKey() : "");
    UpdateContent();
}

Node& CellPowerupUpgrade::content() const {
    return _view.button->content();
}

void CellPowerupUpgrade::UpdateContent() {
    if (!_initialized)
        return;
    const UpgradeNumbers numbers = NumbersOf(_type);
    // Levels are saved from 0 but shown from 1: a saved level of 2 reads as 3 on the plate.
    _view.level->SetParams(numbers.level + 1);
    const PowerupInfo* info = PowerupsSettings::FindPowerupInfo(_type);
    const float current = PowerupsSettings::PowerupEffect(_type, numbers.level);
    _view.current->setText(EffectText(current));
    _view.arrow->SetActive(!numbers.atMaximum);
    _view.next->node().SetActive(!numbers.atMaximum);
    // One increment is added to the present effect: 5.0 with an increment of 0.5 shows 5.5. At the
    // top level the text is still set, but its node is hidden above.
    _view.next->setText(EffectText(current + (info ? info->attributeIncrement : 0)));
    _view.upgrade->Show(numbers);
}

void CellPowerupUpgrade::BtnCellPressed() {
    ButtonExt& upgrade = upgradeButton();
    // UpgradeBlock::Show hides the upgrade button unless the numbers are ready, so a press on a
    // cell that lacks cards or is at the top level ends here.
    if (upgrade.node().active() && upgrade.state() != ButtonExtState::Disabled)
        upgrade.Activate();
}

void CellPowerupUpgrade::BtnUpgradePressed() {
    const UpgradeNumbers numbers = NumbersOf(_type);
    // Pay has to stay last in this condition because it takes the coins; the short circuit keeps
    // an unready item from being charged. When Pay fails it has already opened the shop, so
    // nothing more is done here.
    if (!_initialized || !numbers.ready || !numbers.Pay("powerup." + ToString(_type)))
        return;
    DataManager& data = DataManager::Instance();
    data.UpgradePowerup(_type);
    // Reads the saved progress again, so it must follow the upgrade or the cell would still show
    // the old level.
    UpdateContent();
    _view.stars->ActivateEmitter();
    const Ref<Node> icon = _view.icon->node();
    // A second upgrade can come while the icon still pulses; without this, two sequences would
    // drive its scale at once.
    KillTweensOf(icon);
    Sequence()
        .Append(Animate(icon).Scale(PulseScale, PulseSeconds).Eased(Ease::OutQuad))
        .Append(Animate(icon).Scale(1, PulseSeconds).Eased(Ease::InQuad));
    Celebration::Play("ui/upgrade");
    HapticController::Instance().Play(HapticPattern::Success);
    // The numbers are worked out anew because the upgrade changed them. While the remaining cards
    // are enough for yet another level, the powerup is not redeemed.
    if (!NumbersOf(_type).ready)
        data.RedeemVisitedPowerup(_type);
}

CellPowerupUpgrade& CellPowerupUpgradeTemplate(Node& parent) {
    const BuildScope scope;
    const auto button = AddCellButton(parent, "Powerup").Size(CellSize.x, CellSize.y);
    CellPowerupUpgrade::View view;
    view.button = button;
    Node& content = button->content();
    view.stars =
        AddSparkles(content, {.activateEmitterOnStart = false, .timeout = 1, .starsColor = Palette::Yellow});
    const auto column = AddColumn(content, 3).Fill(5);
    view.header = AddHeading(column).Align(At::Center);
    view.level = AddLevelPlate(column).Align(At::Center);
    const auto picture = AddBox(column, 0, IconHeight);
    view.icon = AddPicture(picture).Scaled(IconScale).Pin(At::Center);
    view.description = AddParagraph(column).Align(At::Center).Tint(Look::Muted).Height(30);
    AddText(column, "str.duration").Align(At::Center);
    const auto effect = AddRow(column, 3).Align(At::Center);
    view.current = AddText(effect).Tint(Palette::Green);
    view.arrow =
        AddPicture(effect, "ui/icons/forward").Tint(Look::Muted).Mirrored(RtlMirror::Aspect::Picture).node();
    view.next = AddText(effect).Tint(Palette::Yellow);
    AddSpacer(column);
    view.upgrade = AddUpgradeBlock(column);
    // The component takes the View by value, so a part put into it after this line would not reach
    // the cell.
    return button->node().Add<CellPowerupUpgrade>(view);
}

} // namespace quillrun
