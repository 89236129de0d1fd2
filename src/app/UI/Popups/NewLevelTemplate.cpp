/*
 * Builds the popup for a new level: a medal with the level on it, a card with the reward, and a
 * button to continue. Level and reward stay without text here, as the controller writes them in
 * PrepareToShow.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Popups/NewLevelController.h"

namespace quillrun {

NewLevelController& NewLevelTemplate(Node& root) {
    const PopupFrame frame = AddPopupFrame(root, "NewLevel");
    NewLevelController::View view;
    view.sparkles = AddPopupSparkles(frame);

    AddHeader(frame.panel, "str.newLevel");
    const auto showcase = AddShowcase(frame.panel, 64, Palette::Purple);
    AddFlipBook(showcase, "popups/stage/wings", 6);
    view.level = AddHeading(AddPicture(showcase, "popups/stage/medal")).Size(16, 14).Scaled(2);
    const auto card = AddCard(frame.panel, Axis::Vertical);
    AddText(card, "str.newLevel.reward").Tint(Look::Muted);
    view.reward = AddHeading(card).Tint(Palette::Green);

    const auto bottom = AddBottomBlock(frame.content);
    view.close = AddFilledButton(bottom, "Continue", "str.btn.continue");

    auto& popup = root.Add<NewLevelController>(frame, view);
    // The bottom block hangs on the frame's content, outside the panel, so its slide is registered
    // separately.
    popup.SlideAlong(*bottom);
    return popup;
}

} // namespace quillrun
