/*
 * Builds the rating popup's node tree and hands the controller references to the parts it drives.
 * The View is filled first and the controller added last, because its constructor takes a copy: a
 * reference set afterwards would not reach it.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Popups/System/RateUsController.h"

namespace quillrun {
namespace {

constexpr float StarSize = 22;

void AddStars(Node& panel, RateUsController::View& view) {
    const auto block = AddBox(panel).Height(StarSize + 10);
    view.blockStars = block;
    const auto row = AddRow(block).Pin(At::Center);
    for (int index = 0; index < RateUsController::StarCount; ++index) {
        const auto star = AddButton(row, fmt::format("Star{}", index + 1), {.style = ButtonStyle::Bare})
                              .Size(StarSize, StarSize);
        // The empty star stays beneath the fill, so hiding the fill is enough to show a star as
        // unlit.
        AddPicture(star->content(), "ui/rewards/star-empty").Pin(At::Center);
        view.fills[index] = AddPicture(star->content(), "ui/rewards/star").Pin(At::Center).Named("Fill");
        view.stars[index] = star;
    }
    // A child of the block and not of the row, so the row does not line it up as a sixth star.
    view.hand = AddPicture(block, "shell/tutorial/hand").Pin(At::Center, 0, -10).Named("Hand");
}

} // namespace

RateUsController& RateUsTemplate(Node& root) {
    const PopupFrame frame = AddPopupFrame(root, "RateUs");
    RateUsController::View view;

    view.close = AddCloseButton(AddHeader(frame.panel, "str.rateUs"));
    AddFlipBook(AddShowcase(frame.panel, 48), "shell/system/quill", 6);
    AddParagraph(frame.panel, "str.rateUs.text");
    AddStars(frame.panel, view);
    view.rate = AddFilledButton(AddBox(frame.panel).Grow().Height(24), "Rate", "str.btn.rate").Fill();

    return root.Add<RateUsController>(frame, view);
}

} // namespace quillrun
