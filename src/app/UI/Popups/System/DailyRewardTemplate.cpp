/*
 * Builds the daily reward popup and hands its texts and claim button to the controller. There is
 * no close button, which leaves claiming as the way out.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Popups/System/DailyRewardController.h"

namespace quillrun {

DailyRewardController& DailyRewardTemplate(Node& root) {
    const PopupFrame frame = AddPopupFrame(root, "DailyReward");
    DailyRewardController::View view;
    view.sparkles = AddPopupSparkles(frame);

    AddHeader(frame.panel, "str.dailyReward");
    AddFlipBook(AddShowcase(frame.panel, 52, Palette::Purple), "shell/system/calendar", 6);
    // The 0 here and in the prize below only holds the place; PrepareToShow puts in the real count
    // and sum.
    view.days = AddParagraph(frame.panel, "str.dailyReward.days", 0);
    const auto prize = AddCard(frame.panel);
    AddPicture(prize, "ui/rewards/coins");
    view.prize = AddHeading(prize, "str.coins.value", 0).Grow().Align(At::Left).Tint(Palette::Yellow);

    const auto bottom = AddBottomBlock(frame.content);
    view.claim = AddFilledButton(bottom, "Claim", "str.btn.claim");

    // Added once the view is complete, because the controller copies it.
    auto& popup = root.Add<DailyRewardController>(frame, view);
    popup.SlideAlong(*bottom);
    return popup;
}

} // namespace quillrun
