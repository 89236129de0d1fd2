/*
 * Builds the challenge popup's widgets, collects those the controller works with in a View and
 * adds the controller to the root. Header and description are created without a text, because
 * PrepareToShow sets their keys for the challenge type.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Popups/StartChallengePopupController.h"

namespace quillrun {

StartChallengePopupController& StartChallengePopupTemplate(Node& root, ChallengeType type) {
    const PopupFrame frame = AddPopupFrame(root, "StartChallenge");
    StartChallengePopupController::View view;
    view.sparkles = AddPopupSparkles(frame);

    const auto header = AddHeader(frame.panel);
    view.header = header;
    view.close = AddCloseButton(header);
    const auto showcase = AddShowcase(frame.panel);
    AddFlipBook(showcase, "popups/stage/banners", 6);
    AddPicture(showcase, type == ChallengeType::Distance ? "popups/stage/summit" : "ui/prizes/trophy")
        .Pin(At::Bottom, 0, 4);
    view.description = AddParagraph(frame.panel);

    const auto bottom = AddBottomBlock(frame.content);
    view.play = AddFilledButton(bottom, "Play", "str.play");

    // Added after the view is complete, since the constructor copies it; a widget assigned later
    // would not reach the controller.
    auto& popup = root.Add<StartChallengePopupController>(frame, view, type);
    popup.SlideAlong(*bottom);
    return popup;
}

} // namespace quillrun
