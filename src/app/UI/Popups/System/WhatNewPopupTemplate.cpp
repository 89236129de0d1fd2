/*
 * Builds the news popup: sparkles, header, animated picture, text, gift card and a Claim button
 * that closes it.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Popups/System/WhatNewPopupController.h"

namespace quillrun {

WhatNewPopupController& WhatNewPopupTemplate(Node& root) {
    // Feeds the text, the coin card and the controller's reward alike, so the amount shown is the
    // amount paid.
    constexpr int WelcomeGift = 300;
    const PopupFrame frame = AddPopupFrame(root, "WhatNew");
    WhatNewPopupController::View view;
    view.sparkles = AddPopupSparkles(frame);

    AddHeader(frame.panel, "str.whatsNew");
    AddFlipBook(AddShowcase(frame.panel, 48, Palette::Purple), "shell/system/scroll", 6);
    view.description = AddParagraph(frame.panel, "str.whatsNew.text", WelcomeGift);
    const auto gift = AddCard(frame.panel);
    AddPicture(gift, "ui/rewards/coins");
    AddHeading(gift, "str.coins.value", WelcomeGift).Grow().Align(At::Left).Tint(Palette::Yellow);

    const auto bottom = AddBottomBlock(frame.content);
    view.close = AddFilledButton(bottom, "Close", "str.btn.claim");

    auto& popup = root.Add<WhatNewPopupController>(
        frame, view, WhatNewPopupController::Settings{.popupName = "whats_new", .rewardValue = WelcomeGift});
    // Comes after Add because the popup must exist before the button's block can be tied to its
    // slide.
    popup.SlideAlong(*bottom);
    return popup;
}

} // namespace quillrun
