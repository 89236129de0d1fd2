/*
 * Builds the reward popup around a prize display that stays empty until the controller fills it in
 * PrepareToShow. The claim button and the currency header lie in the frame's content, outside the
 * panel.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Rewards/Celebration.h"
#include "app/UI/Rewards/PopupRewardController.h"
#include "app/UI/Rewards/PrizeDisplay.h"

namespace quillrun {

PopupRewardController& PopupRewardTemplate(Node& root, RewardType type, int value, bool animateResourcesBar) {
    const PopupFrame frame = AddPopupFrame(root, "Reward");
    PopupRewardController::View view;

    AddHeader(frame.panel, "str.reward.header");
    view.prize = AddPrizeDisplay(AddShowcase(frame.panel, PrizeShowcaseHeight));
    view.description = AddHeading(frame.panel).Tint(Palette::Paper);

    view.stars = AddRewardSparkles(frame.content);
    view.claimBlock = AddClaimBlock(frame.content);
    // Placed inside the sliding block, so it moves in and out with it.
    view.claim = AddFilledButton(view.claimBlock->node(), "Claim", "str.btn.claim");
    Node& header = AddRewardHeader(frame.content);

    auto& popup = root.Add<PopupRewardController>(frame, view, type, value, animateResourcesBar);
    // Needs the finished controller, so it follows the Add call.
    popup.setBlockHeader(header);
    return popup;
}

} // namespace quillrun
