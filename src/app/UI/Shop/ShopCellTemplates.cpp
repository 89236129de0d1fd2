/*
 * Builds the cells of the shop strip. AddCellFrame makes the part they share, with a callable that
 * supplies the button, and each template then sets the picture and texts, adds rows of its own and
 * attaches the matching controller to the outer box. The controllers copy nothing from the frame
 * itself, only the view and parts passed to them, so those are filled before the controller is
 * added.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Shop/OfferCellPerkController.h"
#include "app/UI/Shop/ShopTemplates.h"

namespace quillrun {
namespace {

constexpr float CellWidth = 62;
constexpr float WideCellWidth = 96;
constexpr float IconHeight = 36;

/// The frame that every cell shares: a header over two lines, a picture, a body that begins with a line that
/// says what it gives, and a button along the bottom, which `button` adds to the box that it is given.
struct CellFrame {
    CellShop::View view;
    // Sits directly in the strip and carries the cell's controller, so it must stay active while
    // the card inside is hidden.
    Widget<> box;
    Widget<Image> card;
    // Extra rows go here, below the description line and above the spacer that holds the button
    // down.
    Widget<> body;
};

// The callable gets an empty box of button height and must return the button it adds there. Cells
// whose title depends on the product pass an empty header.
template <class Button>
CellFrame AddCellFrame(Node& strip, std::string_view name, std::string_view header, Button&& button,
                       float width = CellWidth) {
    CellShop::View view;
    // The strip may hide the card while it is out of sight; the box keeps its place.
    const auto box = AddBox(strip, width, ShopCellHeight).Named(std::string(name));
    const auto card = AddCard(box, Axis::Vertical).Fill();
    view.content = card.node();
    // The line break is a parameter for the header's text, and the height leaves room for the
    // second line it makes.
    view.header = AddText(card, header, "\n").Height(18).Tint(Palette::Paper);
    const auto icon = AddBox(card).Grow().Height(IconHeight);
    view.icon = AddPicture(icon).Pin(At::Center);
    view.effect =
        AddSparkles(icon, {.activateEmitterOnStart = false, .timeout = 0.6f, .starsColor = Palette::Yellow});
    const auto body = AddColumn(card, 2);
    view.description = AddText(body).Tint(Palette::Yellow);
    // Takes up the spare height, so the button stays at the bottom however many rows the body
    // gets.
    AddSpacer(card).GrowTall();
    view.button = button(AddBox(card).Grow().Height(Look::ButtonHeight));
    return {view, box, card, body};
}

/// A picture of 16 units, shown at 32.
void ShowLarge(const CellShop::View& view, std::string_view sprite) {
    view.icon->setSprite(Sprite::Named(sprite));
    // Scales the node and leaves the sprite's size alone: 16 units become 32, which fits the 36
    // units of the picture's box.
    view.icon->node().setScale(2);
}

// The name is copied into the callable, but the key is only a view, so its characters must outlive
// the call. String literals do.
auto Filled(std::string name, std::string_view key) {
    return [=](Node& box) -> Ref<ButtonExt> { return AddFilledButton(box, name, key).Fill(); };
}

auto Video(std::string name) {
    return [=](Node& box) -> Ref<ButtonExt> { return AddVideoButton(box, name, "str.free").Fill(); };
}

auto Iap() {
    return [](Node& box) -> Ref<ButtonExt> { return AddIapButton(box, "Buy").Fill(); };
}

// Works only for frames built with Iap(). The view holds the button under its base type, so the
// purchase button is fetched from the same node.
Ref<ButtonExtIap> IapOf(const CellShop::View& view) {
    return view.button->node().Get<ButtonExtIap>();
}

} // namespace

CellShop& CellFreeCoinsTemplate(Node& strip) {
    const CellFrame frame = AddCellFrame(strip, "FreeCoins", "str.freeCoins", Video("Claim"));
    ShowLarge(frame.view, "ui/rewards/coins");
    frame.view.description->setLocalizableKey("str.coins.value");
    return frame.box->Add<CellShopFreeCoins>(frame.view);
}

CellShop& CellFreeBoosterTemplate(Node& strip) {
    const CellFrame frame = AddCellFrame(strip, "FreeBooster", "str.booster.free", Video("Claim"));
    ShowLarge(frame.view, "ui/rewards/pack");
    frame.view.description->setLocalizableKey("str.shop.onePack");
    return frame.box->Add<CellShopFreeBooster>(frame.view);
}

// Serves both FreeShield and ShieldCoins, and builds either one with the video button and the free
// header.
CellShop& CellShieldTemplate(Node& strip) {
    const CellFrame frame = AddCellFrame(strip, "Shield", "str.shield.free", Video("Claim"));
    ShowLarge(frame.view, "ui/rewards/shield");
    frame.view.description->SetLocalizableKeyAndParams("str.shop.plusOne");
    return frame.box->Add<CellShopShield>(frame.view);
}

CellShop& CellPiggyBankTemplate(Node& strip) {
    const CellFrame frame = AddCellFrame(strip, "PiggyBank", "str.piggyBank",
                                         Filled("Collect", "str.btn.collect"), WideCellWidth);
    CellShop::View view = frame.view;
    // Sets the header again without the line break that AddCellFrame passes in, as the wide cell
    // has more room for one line.
    view.header->SetLocalizableKeyAndParams("str.piggyBank");
    view.icon->setSprite(Sprite::Named("popups/economy/piggy"));
    // The pig is taller than its slot only by the blank rows under its feet, which pass over the price.
    Leeway::Grant(*view.icon->node().parent(), Leeway::Overlap);
    CellShopPiggyBank::Parts parts;
    // Pinned to the centre of the same box as the pig, so the two pictures line up. Filling from
    // the bottom makes the level rise from the feet.
    parts.iconFill = AddPicture(*view.icon->node().parent(), "popups/economy/piggy-fill").Pin(At::Center);
    parts.iconFill->setFillOrigin(FillOrigin::Bottom);
    // The description line doubles as the amount, so the controller and the view share one text.
    parts.value = view.description;
    parts.value->setLocalizableKey("str.coins.value");
    // The text for a full bank and the progress bar are both built here, and the controller
    // receives both.
    parts.full = AddText(frame.body, "str.piggyBank.full").Tint(Palette::Yellow);
    parts.bar = AddBar(frame.body, "str.piggyBank.progress");
    return frame.box->Add<CellShopPiggyBank>(view, parts);
}

CellShop& CellIdleIncomeTemplate(Node& strip) {
    const CellFrame frame =
        AddCellFrame(strip, "IdleIncome", "str.idleIncome", Filled("View", "str.btn.view"), WideCellWidth);
    frame.view.header->SetLocalizableKeyAndParams("str.idleIncome");
    frame.view.icon->setSprite(Sprite::Named("popups/economy/sandglass"));
    frame.view.description->setLocalizableKey("str.shop.idleIncome");
    const Ref<ProgressBar> bar = AddBar(frame.body, "str.btn.upgrade.max");
    return frame.box->Add<CellShopIdleIncome>(frame.view, bar);
}

CellShop& CellSpecialOfferTemplate(Node& strip) {
    const CellFrame frame = AddCellFrame(strip, "SpecialOffer", "str.specialOffer", Iap(), WideCellWidth);
    frame.view.header->SetLocalizableKeyAndParams("str.specialOffer");
    ShowLarge(frame.view, "ui/rewards/chest-legendary");
    // The rows below say what the offer gives, so the line is switched off. It is not removed,
    // because the view still refers to it.
    frame.view.description->node().SetActive(false);
    CellShopSpecialOffer::Parts parts;
    const auto gains = AddRow(frame.body, 2).Align(At::Center);
    AddPicture(gains, "ui/icons/coin").Tint(Palette::Yellow);
    // The amounts start at 0 and the chest key is the singular one; the controller gets these
    // texts to fill in.
    parts.coinsValue = AddText(gains, "str.coins.value", 0).Tint(Palette::Yellow);
    parts.chestValue = AddText(gains, "str.shop.plus", 0).Tint(Palette::Paper);
    parts.chest = AddText(gains, "str.chest.1").Tint(Palette::Paper);
    const auto ends = AddRow(frame.body, 2).Align(At::Center);
    AddPicture(ends, "ui/icons/clock-small").Tint(Palette::Green);
    parts.endsIn = AddText(ends).Tint(Palette::Green);
    parts.buy = IapOf(frame.view);
    return frame.box->Add<CellShopSpecialOffer>(frame.view, parts);
}

CellShop& CellBundleOfferTemplate(Node& strip) {
    // The header and picture of the booster bundle are only a start, since all bundle types are
    // built by this one template.
    const CellFrame frame =
        AddCellFrame(strip, "BundleOffer", "str.offer.header.boosters", Iap(), WideCellWidth);
    CellShopBundleOffer::Parts parts;
    // The card's own image serves as the border, so the controller can change the frame without a
    // further node.
    parts.border = frame.card;
    parts.border->setSprite(Sprite::Named("ui/frames/card-lit"));
    frame.view.icon->setSprite(Sprite::Named("offers/boosters"));
    parts.discount = AddText(*frame.view.icon->node().parent(), "str.offer.discount", 0)
                         .Pin(At::TopRight)
                         .Mirrored()
                         .Tint(Palette::Yellow)
                         .Outlined();
    frame.view.description->node().SetActive(false);
    const auto perks = AddColumn(frame.body, 1);
    // Just one perk row is built, and its node is handed over as the starting point for the perks.
    parts.perk = AddOfferPerk(perks).node();
    const auto timer = AddRow(frame.body, 2).Align(At::Center);
    AddPicture(timer, "ui/icons/clock-small").Tint(Palette::Green);
    parts.timer = AddText(timer);
    parts.buy = IapOf(frame.view);
    return frame.box->Add<CellShopBundleOffer>(frame.view, parts);
}

// The fallback for types without a template of their own, such as the coin and skipit packs.
// Header, picture and description are left blank, because they differ with the product.
CellShop& CellIapProductTemplate(Node& strip) {
    const CellFrame frame = AddCellFrame(strip, "IapProduct", {}, Iap());
    return frame.box->Add<CellShopIapProduct>(frame.view, IapOf(frame.view));
}

CellShop& CellBoostersTemplate(Node& strip) {
    const CellFrame frame = AddCellFrame(strip, "Boosters", {}, Iap());
    // Only the scale is set, as the sprite depends on the pack. Whatever sprite comes later is
    // shown at double size.
    frame.view.icon->node().setScale(2);
    CellShopBoosters::Parts parts;
    // Added beside the icon in its box and not under it, or the grade would be doubled in size
    // too.
    parts.grade = AddText(*frame.view.icon->node().parent()).Pin(At::TopRight).Mirrored().Outlined();
    parts.value = frame.view.description;
    parts.value->setLocalizableKey("str.shop.packs");
    parts.buy = IapOf(frame.view);
    return frame.box->Add<CellShopBoosters>(frame.view, parts);
}

CellShop& CellFreeChestTemplate(Node& strip) {
    const CellFrame frame =
        AddCellFrame(strip, "FreeChest", "str.shop.promo", [](Node& box) -> Ref<ButtonExt> {
            return AddOutlinedButton(box, "Promo", "str.btn.noAvailable", "ui/icons/globe").Fill();
        });
    ShowLarge(frame.view, "ui/rewards/chest");
    frame.view.description->setLocalizableKey("str.shop.promo.description");
    return frame.box->Add<CellShopFreeChest>(frame.view);
}

/// Only its template fills it: the skipits that can stand in for waiting.
CellShop& CellSkipitsTemplate(Node& strip) {
    const CellFrame frame =
        AddCellFrame(strip, "Skipits", "str.shop.skipits", [](Node& box) -> Ref<ButtonExt> {
            return AddOutlinedButton(box, "Skipits", "str.btn.noAvailable").Fill();
        });
    ShowLarge(frame.view, "ui/rewards/skipit");
    frame.view.description->setLocalizableKey("str.shop.skipits.description");
    // Attaches the plain CellShop with no controller of its own, so the button is switched off
    // here.
    frame.view.button->setAvailable(false);
    return frame.box->Add<CellShop>(frame.view);
}

} // namespace quillrun
