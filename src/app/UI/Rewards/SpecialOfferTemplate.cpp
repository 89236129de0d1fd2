/*
 * Builds the offer popup from top to bottom: header, stopwatch, the two reward cards, the time
 * left and the price. Parts that change later are kept in the view, which SpecialOfferController
 * fills when it prepares to show.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Rewards/SpecialOfferController.h"

namespace quillrun {

SpecialOfferController& SpecialOfferTemplate(Node& root, std::string_view placement) {
    const PopupFrame frame = AddPopupFrame(root, "SpecialOffer");
    SpecialOfferController::View view;

    view.close = AddCloseButton(AddHeader(frame.panel, "str.specialOffer"));
    AddFlipBook(AddShowcase(frame.panel, 48, Palette::Legendary), "popups/economy/stopwatch", 2);

    const auto contents = AddRow(frame.panel);
    const auto coins = AddCard(contents, Axis::Vertical).Grow();
    AddPicture(coins, "ui/rewards/coins");
    view.coinsValue = AddHeading(coins, "str.coins.value", 0).Tint(Palette::Yellow);
    const auto chests = AddCard(contents, Axis::Vertical).Grow();
    AddPicture(chests, "ui/rewards/chest");
    const auto count = AddRow(chests);
    view.spinsValue = AddHeading(count).Tint(Palette::Yellow);
    // This key is only a first value; PrepareToShow replaces it with the one that fits the number
    // of spins.
    view.spinsCaption = AddText(count, "str.chest.1").Tint(Palette::Paper);

    const auto ends = AddRow(frame.panel);
    AddText(ends, "str.specialOffer.endsIn").Tint(Look::Muted);
    AddPicture(ends, "ui/icons/clock-small").Tint(Palette::Green);
    view.endsIn = AddText(ends).Tint(Palette::Green);

    view.price = AddIapButton(AddBox(frame.panel).Grow().Height(24), "Price").Fill();

    // Added last, because the view is passed by value and a part set afterwards would not reach
    // the controller.
    return root.Add<SpecialOfferController>(frame, view, std::string(placement));
}

} // namespace quillrun
