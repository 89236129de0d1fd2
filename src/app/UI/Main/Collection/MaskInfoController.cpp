/*
 * Fills the popup about one mask and keeps it up to date while it is open. PrepareToShow sets the
 * name and picture and builds a block for each feature; UpdateContent redraws what can change, and
 * runs again after a successful upgrade or a new selection. Blocks and features are matched by
 * position alone, so both methods count on DataManager giving the features of a mask in the same
 * order.
 */
#include "app/UI/Main/Collection/MaskInfoController.h"

#include "app/Data/DataManager.h"
#include "app/Saves/SavesManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Effects/UIMaskController.h"
#include "app/UI/Main/Collection/CellMaskUpgrade.h"
#include "app/UI/Main/Collection/UpgradeBlock.h"
#include "app/UI/Shell/GameStateController.h"
#include "core/Masks/MasksSettings.h"
#include "helpers/Localization/TextLocalizable.h"

namespace quillrun {
namespace {

// None and FanClub give an empty key, which makes the block hide its description. A type without a
// case of its own falls to the default and is described as working in arcade mode only.
std::string DescriptionOf(MaskFeatureType type) {
    switch (type) {
    case MaskFeatureType::MoreCoins: return "str.availableEveryWhere";
    case MaskFeatureType::None:
    case MaskFeatureType::FanClub: return {};
    default: return "str.arcadeModeOnly";
    }
}

std::string HeaderOf(MaskFeatureType type) {
    // Indexed by the number of the enum value, so the order here must follow the enum: value 3
    // gives "str.char.feature.MoreFreezes". Index 0 and values past the end give an empty key,
    // which hides the header.
    constexpr std::array Names = {"",
                                  "MoreCoins",
                                  "MoreAddicts",
                                  "MoreFreezes",
                                  "MoreMagnets",
                                  "MoreBoosters",
                                  "MoreBonusSections",
                                  "NoSnakes",
                                  "NoMonkeys",
                                  "FanClub"};
    const auto index = static_cast<std::size_t>(type);
    return index == 0 || index >= Names.size() ? "" : fmt::format("str.char.feature.{}", Names[index]);
}

std::string ValueText(float value) {
    return fmt::format("{:.1f}", value);
}

} // namespace

void MaskFeatureBlock::Activate(std::string_view headerKey, std::string_view descriptionKey) {
    // Clears the numbers first, so that a block shows none until UpdateValues is called with some.
    UpdateValues({}, {});
    _view.header->node().SetActive(!headerKey.empty());
    _view.header->setLocalizableKey(headerKey);
    // The description depends on the header too: a feature without a header shows neither, even if
    // a description key is passed.
    _view.description->node().SetActive(!headerKey.empty() && !descriptionKey.empty());
    _view.description->setLocalizableKey(descriptionKey);
}

void MaskFeatureBlock::UpdateValues(std::string_view current, std::string_view next) {
    _view.current->node().SetActive(!current.empty());
    _view.current->setText(current);
    // The arrow goes with the next value, not the current one, so at the top level the current
    // value stands alone.
    _view.arrow->SetActive(!next.empty());
    _view.next->node().SetActive(!next.empty());
    _view.next->setText(next);
}

MaskInfoController::MaskInfoController(const PopupFrame& frame, View view, int maskId)
    : DefaultPopupController(frame), _view(std::move(view)), _maskId(maskId) {}

void MaskInfoController::WhenCreated() {
    _view.close->OnClick(*this, &MaskInfoController::BtnClosePressed);
    _view.upgrade->upgrade().OnClick(*this, &MaskInfoController::BtnUpgradePressed);
    _view.select->OnClick(*this, &MaskInfoController::BtnSelectPressed);
}

void MaskInfoController::PrepareToShow() {
    const MaskData* mask = MasksSettings::FindMaskData(_maskId);
    _view.header->setLocalizableKey(mask ? mask->nameKey : "");
    _view.mask->setMaskId(_maskId);
    // The picture is shown unlocked whatever the saved progress says about the mask.
    _view.mask->setLocked(false);
    for (const MaskFeature& feature : DataManager::Instance().MaskFeatures(_maskId)) {
        MaskFeatureBlock& block = _view.feature(*_view.features);
        block.Activate(HeaderOf(feature.type), DescriptionOf(feature.type));
        _maskFeatureBlocks.emplace_back(block);
    }
    UpdateContent();
    DefaultPopupController::PrepareToShow();
}

void MaskInfoController::UpdateContent() {
    DataManager& data = DataManager::Instance();
    const bool active = data.activeMaskId() == _maskId;
    _view.mask->AnimateMask(active);
    const MaskState* state = SavesManager::gameProgress().FindMaskState(_maskId);
    const UpgradeNumbers numbers =
        UpgradeNumbers::Of(state ? state->level : 0, state ? state->cards : 0, data.masksUpgradeData());
    _view.level->SetParams(numbers.level + 1);

    // Fetched again on each redraw, so that values which changed with the level are picked up. The
    // loop stops at the shorter of the two lists, which keeps the index within both.
    const std::vector<MaskFeature> features = data.MaskFeatures(_maskId);
    for (std::size_t i = 0; i < features.size() && i < _maskFeatureBlocks.size(); ++i) {
        // A feature that does not grow with the level shows no numbers at all, just its words.
        if (!features[i].upgradable()) {
            _maskFeatureBlocks[i]->UpdateValues({}, {});
            continue;
        }
        const float current = features[i].value;
        // A value of 1.5 with an increment of 0.5 shows 1.5 and 2.0. At the top level the second
        // text is empty, which also hides the arrow.
        _maskFeatureBlocks[i]->UpdateValues(
            ValueText(current),
            numbers.atMaximum ? "" : ValueText(current + data.masksUpgradeData().featureIncrement));
    }

    // The mask already worn cannot be selected again, so its button is disabled and the caption
    // says so.
    _view.select->setState(active ? ButtonExtState::Disabled : ButtonExtState::Normal);
    _view.select->setCaptionLocalizableKey(active ? "str.btn.selected" : "str.btn.select");
    _view.upgrade->Show(numbers);
    // Comes last, once the select and upgrade buttons have their new states.
    GameStateController::Instance().UpdateActiveButton();
}

void MaskInfoController::BtnUpgradePressed() {
    // A false answer means that no upgrade took place, so the popup is left as it is.
    if (CellMaskUpgrade::Upgrade(_maskId, *this, _view.mask->node(), *_view.stars))
        UpdateContent();
}

void MaskInfoController::BtnSelectPressed() {
    if (DataManager::Instance().activeMaskId() == _maskId)
        return;
    DataManager::Instance().setActiveMaskId(_maskId);
    UpdateContent();
}

} // namespace quillrun
