/*
 * Lays out the mask popup and adds its controller with references to the parts. The feature column
 * starts out empty: the column and the function that builds one block go into the View, and the
 * controller calls that function once it has looked up the features of the mask.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Main/Collection/MaskInfoController.h"
#include "app/UI/Main/Collection/UpgradeBlock.h"
#include "engine/Scene/Instantiate.h"

namespace quillrun {
namespace {

MaskFeatureBlock& MaskFeatureTemplate(Node& parent) {
    const BuildScope scope;
    const auto card = AddCard(parent).Named("Feature");
    MaskFeatureBlock::View view;
    // The words take the width that the values leave over.
    const auto words = AddColumn(card, 1).Grow();
    view.header = AddText(words).Align(At::Left);
    view.description = AddText(words).Align(At::Left).Tint(Look::Muted);
    const auto values = AddRow(card, 2);
    view.current = AddText(values).Tint(Palette::Green);
    // Kept as a plain node, since the block does no more with the arrow than show or hide it.
    view.arrow =
        AddPicture(values, "ui/icons/forward").Tint(Look::Muted).Mirrored(RtlMirror::Aspect::Picture).node();
    view.next = AddText(values).Tint(Palette::Yellow);
    return card.node().Add<MaskFeatureBlock>(view);
}

} // namespace

MaskInfoController& MaskInfoTemplate(Node& root, int maskId) {
    const PopupFrame frame = AddPopupFrame(root, "MaskInfo");
    MaskInfoController::View view;
    const auto header = AddHeader(frame.panel);
    view.header = header;
    view.close = AddCloseButton(header);
    const auto showcase = AddShowcase(frame.panel, 52);
    view.mask = AddMaskPicture(showcase).Scaled(3);
    view.stars =
        AddSparkles(showcase, {.activateEmitterOnStart = false, .timeout = 1, .starsColor = Palette::Yellow});
    view.level = AddLevelPlate(frame.panel).Align(At::Center);
    view.features = AddColumn(frame.panel, 2).Named("Features");
    // Stored, not called: how many blocks are needed is known only when the controller prepares
    // the popup.
    view.feature = MaskFeatureTemplate;
    view.upgrade = AddUpgradeBlock(frame.panel);
    view.select = AddOutlinedButton(frame.panel, "Select", "str.btn.select", "ui/icons/mask");
    return root.Add<MaskInfoController>(frame, view, maskId);
}

} // namespace quillrun
