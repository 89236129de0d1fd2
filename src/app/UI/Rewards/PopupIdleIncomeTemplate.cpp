/*
 * Builds the idle income popup from top to bottom and hands its widgets to the controller. The
 * texts that take a number start with 0 and get their real values in PrepareToShow.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Rewards/CellIdleIncomeReward.h"
#include "app/UI/Rewards/PopupIdleIncomeController.h"

namespace quillrun {

PopupIdleIncomeController& PopupIdleIncomeTemplate(Node& root) {
    const PopupFrame frame = AddPopupFrame(root, "IdleIncome");
    PopupIdleIncomeController::View view;

    view.close = AddCloseButton(AddHeader(frame.panel, "str.idleIncome"));
    const auto rate = AddCard(frame.panel);
    AddPicture(rate, "ui/icons/coin").Tint(Palette::Yellow);
    view.coinsRate = AddText(rate, "str.idleIncome.rate", 0).Grow().Align(At::Left).Tint(Palette::Paper);
    AddPicture(rate, "ui/icons/clock").Tint(Palette::Green);
    view.idleTimeMax = AddText(rate, "str.idleIncome.max", 0).Tint(Palette::Green);

    const auto showcase = AddShowcase(frame.panel, 76, Palette::Purple);
    // The sandglass and the rewards grid share the centre of the showcase; the controller shows
    // either the sandglass or the coin cell, never both.
    view.sandglass = AddFlipBook(showcase, "popups/economy/sandglass", 2).Pin(At::Center);
    const auto rewards = AddGrid(showcase, {28, 36}, 4).Pin(At::Center);
    // Only the coin cell is built here. The controller adds the extra ones to this grid when there
    // are rewards to fill them.
    view.cellReward = AddIdleIncomeCell(rewards);

    view.progress = AddBar(frame.panel, "str.btn.upgrade.max");
    view.claim = AddFilledButton(AddBox(frame.panel).Grow().Height(24), "Claim", "str.btn.claim").Fill();

    return root.Add<PopupIdleIncomeController>(frame, view);
}

} // namespace quillrun
