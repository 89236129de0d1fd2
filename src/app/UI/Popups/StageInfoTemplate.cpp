/*
 * Builds the popup shown before a stage as a column: header, gateway with star slots, card for the
 * dots prize, card for shields and the Play button. Each helper adds one block to the panel and
 * stores in the shared View the parts that the controller will change. Several captions and
 * pictures are only starting values, which the controller replaces before the popup shows.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Main/Header/BlockHeaderController.h"
#include "app/UI/Popups/StageInfoController.h"

namespace quillrun {
namespace {

void AddGateway(Node& panel, StageInfoController::View& view) {
    const auto showcase = AddShowcase(panel, 74);
    AddPicture(showcase, "popups/stage/gateway").Pin(At::Bottom);
    AddFlipBook(showcase, "popups/stage/gateway-light", 8).Pin(At::Bottom);
    view.stars = AddStarSlots(showcase);
    // The slots start without it; the controller puts this sprite into those that were earned.
    view.earnedStar = Sprite::Named("ui/prizes/star");
}

void AddDotsCard(Node& panel, StageInfoController::View& view) {
    const auto card = AddCard(panel);
    view.dotsBlock = card;
    view.dotsPrize = AddPicture(card, "ui/rewards/coins");
    view.description = AddParagraph(card).Align(At::Left);
}

// Nests a card in a backdrop in a slot. The backdrop's margin of -1 reaches one unit beyond the
// slot and the card's margin of 1 comes back to the slot's edge, so a one-unit rim shows when the
// backdrop is made opaque. The tutorial lifts the backdrop's node, and the card goes with it as
// its child.
void AddShieldCard(Node& panel, StageInfoController::View& view) {
    const auto slot = AddBox(panel).Grow().Height(28);
    const auto backdrop = AddFrame(slot, "ui/frames/card-lit").Tint(Palette::Yellow).Fill(-1);
    view.shieldBackdrop = backdrop;
    const auto card = AddCard(backdrop).Fill(1);
    AddPicture(card, "ui/rewards/shield");
    view.shieldsCount = AddHeading(card).Grow().Align(At::Left).Tint(Palette::Paper);
    AddPicture(card, "ui/icons/plus").Tint(Look::Muted);
    view.buyShield = AddOutlinedButton(card, "BuyShield", "str.free").Width(54);
}

} // namespace

StageInfoController& StageInfoTemplate(Node& root) {
    const PopupFrame frame = AddPopupFrame(root, "StageInfo");
    StageInfoController::View view;

    const auto header = AddHeader(frame.panel, "str.stageValue", 1);
    view.header = header;
    view.close = AddCloseButton(header);
    AddGateway(frame.panel, view);
    AddDotsCard(frame.panel, view);
    AddShieldCard(frame.panel, view);
    // The box takes part in the column's layout, and the button merely fills it.
    const auto play = AddFilledButton(AddBox(frame.panel).Grow().Height(24), "Play", "str.play").Fill();
    AddShine(play);
    view.play = play;

    auto& popup = root.Add<StageInfoController>(frame, view);
    // Set on the finished controller, as the currency header is not part of the View.
    popup.setBlockHeader(AddCurrencyHeader(frame.content));
    return popup;
}

} // namespace quillrun
