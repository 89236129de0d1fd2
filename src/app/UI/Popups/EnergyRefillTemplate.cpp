/*
 * Builds the energy popup's node tree and the burst that its controller spawns on a refill. The
 * view collects the nodes that the controller changes later, while pictures and fixed texts are
 * simply left in the tree.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Main/Header/BlockHeaderController.h"
#include "app/UI/Popups/EnergyRefillController.h"

namespace quillrun {

EnergyRefillController& EnergyRefillTemplate(Node& root) {
    const PopupFrame frame = AddPopupFrame(root, "EnergyRefill");
    EnergyRefillController::View view;

    view.close = AddCloseButton(AddHeader(frame.panel, "str.energy"));
    view.energyPicture = AddFlipBook(AddShowcase(frame.panel), "popups/stage/firefly-jar", 8);
    const auto count = AddRow(frame.panel, 2);
    AddPicture(count, "ui/rewards/energy");
    view.energyCount = AddHeading(count).Tint(Palette::Green);
    view.description = AddParagraph(frame.panel, "str.energy.description", 0);
    const auto next = AddCard(frame.panel);
    view.nextEnergyBlock = next;
    AddText(next, "str.energy.nextIn").Grow().Align(At::Left).Tint(Look::Muted);
    view.nextEnergyIn = AddCountdown(next);

    const auto bottom = AddBottomBlock(frame.content);
    // The caption is only a first value; UpdateContent sets the key and cost before the popup
    // shows.
    view.refill = AddFilledButton(bottom, "Refill", "str.btn.upgrade.max");

    // The controller keeps a copy of the view, so every field has to be filled by now.
    auto& popup = root.Add<EnergyRefillController>(frame, view);
    popup.SlideAlong(*bottom);
    popup.setBlockHeader(AddCurrencyHeader(frame.content));
    return popup;
}

Node& EnergyRefillEffectTemplate(Node& root) {
    root.Add<Image>(Sprite(), ImageMode::Centered);
    root.Add<UISpriteEffect>(Sprite::Frames("popups/stage/energy-burst"),
                             UISpriteEffect::Settings{.destroyAtEnd = true});
    return root;
}

} // namespace quillrun
