/*
 * Builds the tab screen's header, tabs and empty strip, and gives the controller the means to fill
 * the strip itself. Templates maps cell types to the functions that build them, and
 * AddLineDelimiter makes the line that goes after a cell. Both are only stored in the View here
 * and run when the controller's Initialize is called, so until then the strip has no cells.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Shop/ShopTemplates.h"
#include "app/UI/Shop/SubScreenShopController.h"

namespace quillrun {
namespace {

constexpr Padding TabMargins = Padding::Symmetric(2, 2);

using CellTemplate = SubScreenShopController::CellTemplate;

// Stands 108 high, 24 less than a cell. It is a separate child of the strip, so the controller has
// to show and hide it together with its cell.
Node& AddLineDelimiter(Node& strip) {
    const auto line = AddBox(strip, 1, ShopCellHeight - 24).Named("Line");
    AddSolid(line, Look::Dim).Fill();
    return line;
}

/// Ten templates: no idle income and no shields here.
std::map<CellShopType, CellTemplate> Templates() {
    std::map<CellShopType, CellTemplate> templates{
        {CellShopType::PiggyBank, CellPiggyBankTemplate},
        {CellShopType::SpecialOffer, CellSpecialOfferTemplate},
        {CellShopType::FreeChest, CellFreeChestTemplate},
        {CellShopType::Skipits, CellSkipitsTemplate},
        {CellShopType::FreeCoins, CellFreeCoinsTemplate},
        {CellShopType::FreeBooster, CellFreeBoosterTemplate},
        {CellShopType::DoubleCoins, CellIapProductTemplate},
        {CellShopType::RemoveAds, CellIapProductTemplate},
    };
    // Each of these loops covers a run of the enum with both ends included, so a type added
    // between the ends gets the same template. Several types can share one because a cell learns
    // its type later, from its own Initialize.
    for (int value = static_cast<int>(CellShopType::BundleOfferNoAds);
         value <= static_cast<int>(CellShopType::BundleOfferBoosters); ++value)
        templates.emplace(static_cast<CellShopType>(value), CellBundleOfferTemplate);
    // These cells get built, but the controller's Available keeps them from being shown.
    for (int value = static_cast<int>(CellShopType::SkipitsPack0);
         value <= static_cast<int>(CellShopType::SkipitsPack3); ++value)
        templates.emplace(static_cast<CellShopType>(value), CellIapProductTemplate);
    // The coin packs had a template of their own, of the same look.
    for (int value = static_cast<int>(CellShopType::CoinsPack0);
         value <= static_cast<int>(CellShopType::CoinsPack5); ++value)
        templates.emplace(static_cast<CellShopType>(value), CellIapProductTemplate);
    for (int value = static_cast<int>(CellShopType::BoosterPack0);
         value <= static_cast<int>(CellShopType::BoosterPack2); ++value)
        templates.emplace(static_cast<CellShopType>(value), CellBoostersTemplate);
    return templates;
}

} // namespace

SubScreenShopController& SubScreenShopTemplate(Node& root) {
    const auto panel =
        AddPanel(AddScreenFrame(root, SortingOrder::Screen, BackdropTouches::Taken)).Pin(At::Center);
    AddHeader(panel, "str.shop");
    SubScreenShopController::View view;
    const auto tabs = AddRow(panel, 2).Align(At::Center).Named("Tabs");
    const std::array<std::pair<std::string_view, std::string_view>, SubScreenShopController::TabsCount>
        tabLooks{std::pair("str.shop.tab.offers", "ui/icons/gift"),
                 std::pair("str.shop.tab.skipits", "ui/icons/skipit"),
                 std::pair("str.coins", "ui/icons/coin"),
                 std::pair("str.shop.tab.boosters", "ui/icons/cards")};
    const std::array<std::string_view, SubScreenShopController::TabsCount> names{"TabOffers", "TabSkipits",
                                                                                 "TabCoins", "TabBoosters"};
    // The width of 30 is the one the controller gives a closed tab; UpdateTabButtons later widens
    // the open one to 54.
    for (std::size_t index = 0; index < tabLooks.size(); ++index) {
        view.tabs[index] =
            AddTab(tabs, std::string(names[index]), tabLooks[index].first, tabLooks[index].second)
                .Size(30, 23);
        // As in the shop popup, the open tab's name takes the content margins beside its icon.
        Widget(view.tabs[index]->content()).Fill(TabMargins);
    }
    view.strip = AddScrollList(panel, Axis::Horizontal, 2).Height(ShopCellHeight);
    view.templates = Templates();
    view.lineDelimiter = AddLineDelimiter;
    // The View is taken by value, so it must be complete before this call.
    return root.Add<SubScreenShopController>(view);
}

} // namespace quillrun
