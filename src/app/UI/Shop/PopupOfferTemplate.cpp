/*
 * Lays out the offer popup inside a popup frame, from top to bottom: header with close button,
 * showcase with picture and discount ribbon, perks, time left and price button. Parts that change
 * later are collected in a View, which goes to the controller added to the root at the very end,
 * once each part it refers to exists.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Shop/OfferBackgroundController.h"
#include "app/UI/Shop/OfferCellPerkController.h"
#include "app/UI/Shop/PopupOfferController.h"

namespace quillrun {

PopupOfferController& PopupOfferTemplate(Node& root, std::string_view offerName, std::string_view placement) {
    const PopupFrame frame = AddPopupFrame(root, "PopupOffer");
    PopupOfferController::View view;

    const auto header = AddHeader(frame.panel, "str.offer.header.boosters", "\n");
    view.header = header;
    view.close = AddCloseButton(header);

    const auto showcase = AddShowcase(frame.panel, 60, Palette::Purple);
    view.pattern = AddPattern(showcase, "offers/pattern-stars").Fill(2);
    // The background controller takes the pattern image by reference, so the pattern has to be
    // made first.
    showcase->Add<OfferBackgroundController>(*view.pattern);
    view.mainIcon = AddPicture(showcase, "offers/boosters").Pin(At::Center);
    const auto discount =
        AddFrame(showcase, "ui/frames/ribbon").Size(34, 14).Pin(At::TopRight, -2, -2).Mirrored();
    view.discountBackground = discount;
    view.discount = AddHeading(discount, "str.offer.discount", 0).Fill().Tint(Look::Ink);

    const auto perks = AddColumn(frame.panel, 2);
    view.perk = AddOfferPerk(perks).node();

    const auto ends = AddRow(frame.panel);
    view.ends = ends.node();
    view.endsIn = AddText(ends, "str.specialOffer.endsIn").Tint(Look::Muted);
    // The clock goes with the time it tells.
    const auto time = AddRow(ends);
    AddPicture(time, "ui/icons/clock-small").Tint(Palette::Green);
    view.time = AddText(time).Tint(Palette::Green);

    view.price = AddIapButton(AddBox(frame.panel).Grow().Height(24), "Price").Fill();

    // The names arrive as views, so the controller is given strings of its own and does not depend
    // on how long the caller keeps the text.
    return root.Add<PopupOfferController>(frame, view, std::string(offerName), std::string(placement));
}

} // namespace quillrun
