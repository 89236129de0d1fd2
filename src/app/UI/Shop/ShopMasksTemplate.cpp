/*
 * Builds the node trees of the masks page and hands them to their controllers. Each builder lays
 * out its widgets, stores references to them in a View and adds the controller last with that
 * View, so a reference must be set before that call. AddShopMasks puts the offer block above a
 * strip of mask cards, and ShopMasksTemplate wraps the same page in a screen frame with a header.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Shop/OfferCellPerkController.h"
#include "app/UI/Shop/ShopMasksController.h"
#include "core/Masks/MasksSettings.h"

namespace quillrun {
namespace {

constexpr Vec2 CardSize{72, 156};

Ref<BlockMaskController> AddMaskCard(Node& strip, std::size_t index) {
    // The box keeps the card's place while the strip hides what is out of sight.
    const auto box = AddBox(strip, CardSize.x, CardSize.y).Named(fmt::format("Mask{}", index));
    const auto card = AddCard(box, Axis::Vertical).Fill();
    BlockMaskController::View view;
    view.header = AddText(card).Height(12).Tint(Palette::Yellow);
    const auto portrait = AddBox(card).Grow().Height(40);
    view.portrait = AddMaskPicture(portrait, 0, false).Pin(At::Center).Scaled(3);
    view.effect = AddSparkles(
        portrait, {.activateEmitterOnStart = false, .timeout = 0.6f, .starsColor = Palette::Yellow});
    view.badge = AddBadge(portrait).Pin(At::TopRight).Mirrored().Hidden().node();
    view.description = AddColumn(card, 1).node();
    // Takes up the free height, so the time and the button stay at the card's foot however many
    // feature lines the description gets.
    AddSpacer(card).GrowTall();
    view.timeLeft = AddText(card).Tint(Palette::Green).Hidden();
    view.button =
        AddVideoButton(AddBox(card).Grow().Height(Look::ButtonHeight), "Wear", "str.btn.select").Fill();
    // The controller sits on the box, so hiding the card inside does not switch it off.
    return box->Add<BlockMaskController>(view);
}

Ref<BlockOfferBundleController> AddOfferBlock(Node& parent) {
    const auto block = AddCard(parent, Axis::Vertical).Named("BundleOffer");
    BlockOfferBundleController::View view;
    view.border = block;
    view.border->setSprite(Sprite::Named("ui/frames/card-lit"));
    const auto top = AddRow(block);
    view.header = AddText(top, "str.offer.header.masks", "\n").Grow().Tint(Palette::Paper);
    view.discount = AddHeading(top, "str.offer.discount", 0).Tint(Palette::Yellow);
    // A column of its own leaves the copied rows a place between the header and the timer.
    view.perk = AddOfferPerk(AddColumn(block, 1)).node();
    view.timer = AddText(block);
    view.price = AddIapButton(AddBox(block).Grow().Height(Look::ButtonHeight), "Price").Fill();
    return block.node().Add<BlockOfferBundleController>(view);
}

} // namespace

Widget<ShopMasksController> AddShopMasks(Node& parent) {
    const auto page = AddColumn(parent).Named("Masks");
    ShopMasksController::View view;
    view.blockOffer = AddOfferBlock(page);
    view.strip = AddScrollList(page, Axis::Horizontal, 2).Height(CardSize.y);
    // An empty list gives an empty strip. No mask is bound here; a card gets its mask through
    // SetMaskData.
    for (std::size_t index = 0; index < MasksSettings::masksListForShop().size(); ++index)
        view.cards.push_back(AddMaskCard(view.strip->content(), index));
    return page->Add<ShopMasksController>(view);
}

ShopMasksController& ShopMasksTemplate(Node& root) {
    const auto panel =
        AddPanel(AddScreenFrame(root, SortingOrder::Screen, BackdropTouches::Taken)).Pin(At::Center);
    AddHeader(panel, "str.shop.masks");
    return *AddShopMasks(panel);
}

} // namespace quillrun
