/*
 * Builds the shop popup: a header, a row of tabs and one horizontal strip that holds a cell for
 * each shop type from First up to Count. The template of a cell is picked by its type, and the
 * cell is then switched off, renamed and stored with a dividing line in maps keyed by that type.
 * The controller joins the root last, because it takes the filled view in its constructor.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Main/Header/BlockHeaderController.h"
#include "app/UI/Shop/PopupShopController.h"
#include "app/UI/Shop/ShopTemplates.h"

namespace quillrun {
namespace {

using CellTemplate = CellShop& (*)(Node&);

// Types with a template of their own are matched first, and runs of neighbouring types are then
// matched by value. Going by the order of CellNames, BundleOfferAllStages is 6, inside the run 4
// to 7, so it gets the bundle cell. CoinsPack2 is 19, which fits no run, so it falls through to
// the plain product cell.
CellTemplate TemplateOf(CellShopType type) {
    const int value = static_cast<int>(type);
    switch (type) {
    case CellShopType::PiggyBank: return CellPiggyBankTemplate;
    case CellShopType::IdleIncome: return CellIdleIncomeTemplate;
    case CellShopType::SpecialOffer: return CellSpecialOfferTemplate;
    case CellShopType::FreeChest: return CellFreeChestTemplate;
    case CellShopType::Skipits: return CellSkipitsTemplate;
    case CellShopType::FreeCoins: return CellFreeCoinsTemplate;
    case CellShopType::FreeShield:
    case CellShopType::ShieldCoins: return CellShieldTemplate;
    case CellShopType::FreeBooster: return CellFreeBoosterTemplate;
    default:
        if (value >= static_cast<int>(CellShopType::BundleOfferNoAds) &&
            value <= static_cast<int>(CellShopType::BundleOfferBoosters))
            return CellBundleOfferTemplate;
        // Open at the top: a type placed after the last booster pack also gets the booster cell
        // unless it has a case above.
        if (value >= static_cast<int>(CellShopType::BoosterPack0))
            return CellBoostersTemplate;
        return CellIapProductTemplate;
    }
}

// Indexed by the enum's value, so the order must follow CellShopType exactly. A surplus name fails
// to compile, but a missing one only leaves the last entry empty and shifts the names after the
// gap.
constexpr std::array<std::string_view, static_cast<std::size_t>(CellShopType::Count)> CellNames{
    "Undefined",
    "PiggyBank",
    "IdleIncome",
    "SpecialOffer",
    "BundleOfferNoAds",
    "BundleOfferAllMasks",
    "BundleOfferAllStages",
    "BundleOfferBoosters",
    "FreeChest",
    "DoubleCoins",
    "RemoveAds",
    "Skipits",
    "SkipitsPack0",
    "SkipitsPack1",
    "SkipitsPack2",
    "SkipitsPack3",
    "FreeCoins",
    "CoinsPack0",
    "CoinsPack1",
    "CoinsPack2",
    "CoinsPack3",
    "CoinsPack4",
    "CoinsPack5",
    "FreeShield",
    "ShieldCoins",
    "FreeBooster",
    "BoosterPack0",
    "BoosterPack1",
    "BoosterPack2"};

struct Tab {
    std::string_view name;
    std::string_view key;
    std::string_view icon;
};

constexpr Padding TabMargins = Padding::Symmetric(2, 2);

// The position here is the tab's index in the view, so reordering the rows renumbers the tabs.
constexpr std::array<Tab, PopupShopController::TabsCount> Tabs{{
    {"TabOffers", "str.shop.tab.offers", "ui/icons/gift"},
    {"TabSkipits", "str.shop.tab.skipits", "ui/icons/skipit"},
    {"TabCoins", "str.coins", "ui/icons/coin"},
    {"TabShields", "str.shop.tab.shields", "ui/icons/shield"},
    {"TabBoosters", "str.shop.tab.boosters", "ui/icons/cards"},
}};

} // namespace

PopupShopController& PopupShopTemplate(Node& root, int tabIndex) {
    const PopupFrame frame = AddPopupFrame(root, "Shop");
    PopupShopController::View view;
    const auto header = AddHeader(frame.panel, "str.shop");
    view.header = header.node();
    view.close = AddCloseButton(header);

    // Five tabs share the popup's width: the active one shows its name, the others only their icons.
    const auto tabs = AddRow(frame.panel, 1).Align(At::Center).Named("Tabs");
    view.tabBar = tabs.node();
    for (std::size_t index = 0; index < Tabs.size(); ++index) {
        view.tabs[index] =
            AddTab(tabs, std::string(Tabs[index].name), Tabs[index].key, Tabs[index].icon).Size(19, 23);
        // The open tab's name has the narrow room beside its icon, so the tab gives it the margins as well.
        Widget(view.tabs[index]->content()).Fill(TabMargins);
    }

    view.strip = AddScrollList(frame.panel, Axis::Horizontal, 2).Height(ShopCellHeight);
    Node& strip = view.strip->content();
    for (int value = static_cast<int>(CellShopType::First); value < static_cast<int>(CellShopType::Count);
         ++value) {
        const auto type = static_cast<CellShopType>(value);
        CellShop& cell = TemplateOf(type)(strip);
        // Cells start switched off, and their lines start hidden, so the strip shows nothing until
        // something turns them on.
        cell.node().SetActive(false);
        // Cells that share a template are told apart by a script.
        cell.node().setName(std::string(CellNames[static_cast<std::size_t>(value)]));
        view.cells.emplace(type, cell);
        // Added right after its cell, so the line follows it in the strip. It is 24 units shorter
        // than a cell.
        const auto line = AddBox(strip, 1, ShopCellHeight - 24).Hidden();
        AddSolid(line, Look::Dim).Fill();
        view.lines.emplace(type, line.node());
    }
    // A child of the strip's own node, not of its scrolled content, so it covers the viewport and
    // does not move with the cells.
    view.imageMask = AddSolid(view.strip->node(), Color::Black()).Named("ImageMask").Fill().Hidden();

    auto& popup = root.Add<PopupShopController>(frame, view, tabIndex);
    popup.setBlockHeader(AddCurrencyHeader(frame.content));
    return popup;
}

} // namespace quillrun
