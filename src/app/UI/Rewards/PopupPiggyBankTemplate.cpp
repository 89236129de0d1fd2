/*
 * Builds the piggy bank popup with both of its faces, the progress and the collecting, one under
 * the other in the same panel. Neither is hidden here: the controller picks one in UpdateContent
 * before the popup shows.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Popups/SparklingPopupController.h"
#include "app/UI/Rewards/PopupPiggyBankController.h"

namespace quillrun {

PopupPiggyBankController& PopupPiggyBankTemplate(Node& root) {
    const PopupFrame frame = AddPopupFrame(root, "PiggyBank");
    PopupPiggyBankController::View view;
    view.sparkles = AddPopupSparkles(frame);

    view.close = AddCloseButton(AddHeader(frame.panel, "str.piggyBank"));
    const auto showcase = AddShowcase(frame.panel, 52, Palette::Legendary);
    AddPicture(showcase, "popups/economy/piggy").Pin(At::Center);
    // Pinned to the same centre as the picture before it, so that the two overlap. Filling from
    // the bottom makes the level rise like coins in the bank.
    view.iconFill = AddPicture(showcase, "popups/economy/piggy-fill").Pin(At::Center);
    view.iconFill->setFillOrigin(FillOrigin::Bottom);

    const auto collect = AddColumn(frame.panel);
    view.collectBlock = collect;
    AddHeading(collect, "str.piggyBank.full").Tint(Palette::Yellow);
    const auto value = AddRow(collect);
    AddPicture(value, "ui/rewards/coins");
    // Shows the limit of the bank, and also gives the coin flight its starting position.
    view.value = AddHeading(value, "str.coins.value", 0).Tint(Palette::Paper);

    const auto progress = AddColumn(frame.panel);
    view.progressBlock = progress;
    AddParagraph(progress, "str.piggyBank.text");
    view.bar = AddBar(progress, "str.piggyBank.progress");

    // The button has a box of its own outside the collect column, so the controller must switch
    // both together.
    const auto collectButton = AddBox(frame.panel).Grow().Height(24);
    view.collectButtonBlock = collectButton;
    view.collect = AddFilledButton(collectButton, "Collect", "str.btn.collect").Fill();

    return root.Add<PopupPiggyBankController>(frame, view);
}

} // namespace quillrun
