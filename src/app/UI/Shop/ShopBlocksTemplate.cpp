/*
 * Lays out the product block and the offer block as cards of fixed height and hands their controls
 * to the controllers. Each controller copies its view when it is constructed, so a view has to be
 * complete before the component is added. Texts that depend on data start empty or with
 * placeholder values, which the controllers replace.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Shop/ShopBlocks.h"

namespace quillrun {
namespace {

constexpr float IapBlockHeight = 48;
constexpr float OfferBlockHeight = 40;
constexpr float IconWidth = 34;
constexpr float BuyWidth = 44;

} // namespace

BlockIapController& BlockIapTemplate(Node& parent, std::string name) {
    // The header runs over the whole block; the picture, the description and the button share the line below.
    const auto card = AddCard(parent, Axis::Vertical).Named(std::move(name)).Height(IapBlockHeight);
    Placement::Span(card);
    BlockIapController::View view;
    view.header = AddText(card).Align(At::Left).Tint(Palette::Paper);
    const auto line = AddRow(card, 2).Grow().GrowTall();
    const auto picture = AddBox(line).Width(IconWidth).GrowTall();
    // The picture is pinned inside a box of fixed width, so setIcon can give it the sprite's own
    // size without pushing the description aside.
    view.icon = AddPicture(picture).Pin(At::Center);
    // Stays quiet on creation; AnimateIcon sets it off.
    view.effect = AddSparkles(
        picture, {.activateEmitterOnStart = false, .timeout = 0.6f, .starsColor = Palette::Yellow});
    view.description = AddText(line).Grow().GrowTall().Align(At::Left).Tint(Palette::Yellow);
    view.description->setWraps(true);
    const auto buy = AddColumn(line, 1).Width(BuyWidth).Align(At::Center);
    // Hidden until UpdateProductPrice finds an undiscounted price that differs from the current
    // one.
    view.oldPrice = AddText(buy).Tint(Look::Muted).Hidden();
    // Has no caption key, since the controller writes either a price, the dots or a caption.
    view.buttonBuy = AddFilledButton(AddBox(buy).Grow().Height(Look::ButtonHeight), "Buy", {}).Fill();
    return card.node().Add<BlockIapController>(view);
}

BlockOfferController& BlockOfferTemplate(Node& parent) {
    // What the offer gives on the first line, and the time it has left beside its button on the second.
    const auto card = AddCard(parent, Axis::Vertical).Named("BlockOffer").Height(OfferBlockHeight);
    Placement::Span(card);
    BlockOfferController::View view;
    const auto gains = AddRow(card, 2).Align(At::Left);
    AddPicture(gains, "ui/icons/gift").Tint(Palette::Paper);
    AddPicture(gains, "ui/icons/coin").Tint(Palette::Yellow);
    // The zeros here and the chest key below are placeholders until WhenStarted puts in the
    // offer's amounts and the key that fits the number.
    view.coinsValue = AddText(gains, "str.coins.value", 0).Tint(Palette::Yellow);
    view.spinsValue = AddText(gains, "str.shop.plus", 0).Tint(Palette::Paper);
    view.spins = AddText(gains, "str.chest.1").Tint(Palette::Paper);
    const auto line = AddRow(card, 2).Grow();
    const auto ends = AddRow(line, 2).Grow().Align(At::Left);
    AddPicture(ends, "ui/icons/clock-small").Tint(Palette::Green);
    view.endsInTime = AddText(ends).Tint(Palette::Green);
    view.buttonBuy =
        AddFilledButton(AddBox(line).Width(BuyWidth).Height(Look::ButtonHeight), "BuyOffer", "str.btn.view")
            .Fill();
    return card.node().Add<BlockOfferController>(view);
}

} // namespace quillrun
