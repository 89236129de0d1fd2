/*
 * Builds the older shop's screen: a header, a bar of tabs, a page for each tab and a row with the
 * timed offer. One index ties a tab to its page, and ShopPanelController switches them by that
 * index. The pages of cells add to one shared list in the View, and the controller fills each cell
 * by the type stored beside it. The controller is added last, because it takes its own copy of the
 * View.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Shop/ShopMasksController.h"
#include "app/UI/Shop/ShopPanelController.h"
#include "app/UI/Shop/ShopTemplates.h"

namespace quillrun {
namespace {

using CellTemplate = CellShop& (*)(Node&);

/// A page of cells that scrolls sideways.
Ref<Node> AddCellsPage(Node& parent, std::string name,
                       std::initializer_list<std::pair<CellShopType, CellTemplate>> cells,
                       ShopPanelController::View& view) {
    const auto strip =
        AddScrollList(parent, Axis::Horizontal, 2).Named(std::move(name)).Height(ShopCellHeight);
    for (const auto& [type, build] : cells)
        view.cells.emplace_back(type, build(strip->content()));
    // The scroll list's own node is the page, because ActivateTab looks for a ScrollView on it to
    // open the page at its first cell.
    return strip.node();
}

} // namespace

ShopPanelController& ShopPanelTemplate(Node& root) {
    const auto panel =
        AddPanel(AddScreenFrame(root, SortingOrder::Screen, BackdropTouches::Taken)).Pin(At::Center);
    AddHeader(panel, "str.shop");
    ShopPanelController::View view;

    // The position matters: ShopPanelController opens index 0 as the masks and hides index 2 as
    // the skipits, so the names and the panels must keep this order too.
    const std::array<std::pair<std::string_view, std::string_view>, ShopPanelController::TabsCount> tabs{
        std::pair("str.shop.masks", "ui/icons/mask"), std::pair("str.shop.tab.powerups", "ui/icons/powerup"),
        std::pair("str.shop.tab.skipits", "ui/icons/skipit"), std::pair("str.coins", "ui/icons/coin")};
    const std::array<std::string_view, ShopPanelController::TabsCount> names{"TabMasks", "TabPowerups",
                                                                             "TabSkipits", "TabCoins"};
    const auto bar = AddRow(panel, 2);
    for (std::size_t index = 0; index < tabs.size(); ++index)
        view.tabs[index] =
            AddTab(bar, std::string(names[index]), tabs[index].first, tabs[index].second).Grow();

    view.panels[0] = AddShopMasks(panel).node();
    // Two cells come from one template; the type stored with each tells them apart when they are
    // filled.
    view.panels[1] = AddCellsPage(panel, "Powerups",
                                  {{CellShopType::FreeShield, CellShieldTemplate},
                                   {CellShopType::ShieldCoins, CellShieldTemplate},
                                   {CellShopType::FreeBooster, CellFreeBoosterTemplate}},
                                  view);
    view.panels[2] = AddCellsPage(panel, "Skipits", {{CellShopType::Skipits, CellSkipitsTemplate}}, view);
    view.panels[3] = AddCellsPage(panel, "Coins",
                                  {{CellShopType::FreeCoins, CellFreeCoinsTemplate},
                                   {CellShopType::CoinsPack0, CellIapProductTemplate},
                                   {CellShopType::CoinsPack1, CellIapProductTemplate},
                                   {CellShopType::CoinsPack2, CellIapProductTemplate}},
                                  view);

    // The controller hides the offer through the button's parent, so whatever is added to this row
    // disappears with it.
    const auto offerRow = AddRow(panel);
    const Widget<ButtonExt> offer =
        AddOutlinedButton(offerRow, "SpecialOffer", "str.specialOffer", "ui/icons/gift");
    const auto endsIn = AddText(offerRow).Tint(Palette::Green);
    offer.node().Add<OfferTimeController>(*offer, *endsIn);
    view.specialOffer = offer;
    return root.Add<ShopPanelController>(view);
}

} // namespace quillrun
