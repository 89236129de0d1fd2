/*
 * Builds the node tree of the main screen: a canvas with a top plate of coins, level and
 * shortcuts, and a tab bar at the bottom. The helpers write the widgets that the controller needs
 * into one View. ScreenMainTemplate hands it over at the end, and it must be complete by then, as
 * the controller keeps its own copy.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Kit/ResourceTarget.h"
#include "app/UI/Main/Header/BlockLevelController.h"
#include "app/UI/Main/Header/BtnTrialControllers.h"
#include "app/UI/Main/Header/ButtonIdleIncome.h"
#include "app/UI/Main/Header/ButtonPiggyBank.h"
#include "app/UI/Main/Header/CurrencyBlocks.h"
#include "app/UI/Main/MainTab.h"
#include "app/UI/Main/ScreenMainController.h"

namespace quillrun {
namespace {

using View = ScreenMainController::View;

/// How far a plate reaches beyond the safe area, to the screen's edge.
constexpr float Bleed = 100;
constexpr float HeaderGap = 2;
constexpr float CoinsWidth = 56;
// The amount may take 30 of the button's 56 units, which leaves 26 for the rest of its content.
constexpr float CoinsTextWidth = 30;
constexpr float TabBadgeInset = 8;
constexpr float ShortcutSize = GaugeButton::Size;

Widget<ButtonExt> AddCoinsButton(Node& parent) {
    const auto button = AddCellButton(parent, "AddCoins").Size(CoinsWidth, Look::TouchSize);
    const auto coins = AddCoinsBlock(button->content()).Pin(At::Left, -1).Mirrored();
    // Without the cap a long amount could run into the plus sign at the right edge.
    coins.node().GetInChildren<Label>()->setMaxWidth(CoinsTextWidth);
    AddPicture(button->content(), "ui/header/plus-small").Tint(Palette::Green).Pin(At::Right, 1).Mirrored();
    return button;
}

Widget<ButtonExt> AddShortcut(Node& parent, std::string name, std::string_view picture) {
    const auto button = AddCellButton(parent, std::move(name)).Size(ShortcutSize, ShortcutSize);
    AddPicture(button->content(), picture);
    return button;
}

void AddTopPlate(Node& content, View& view) {
    const Widget<> header = AddBox(content, 0, MainTab::HeaderHeight).Named("Header").Dock(At::Top);
    // Negative padding pushes the plate past the header by Bleed on three sides, while the bottom
    // keeps to the header's edge.
    AddSolid(header, Look::Ink).Fill({.left = -Bleed, .right = -Bleed, .top = -Bleed});
    AddPattern(header, "ui/header/cornice").Height(4).Dock(At::Bottom, -2, -Bleed);

    const Widget<> status = AddRow(header, HeaderGap).Height(Look::TouchSize).Dock(At::Top, 3, Look::Margin);
    view.btnMoreCoins = AddCoinsButton(status);
    // Growing takes the width that the fixed coins and settings buttons leave, so the row fills
    // the header on wide and narrow screens.
    view.userLevel = AddLevelBlock(status).Grow();
    view.btnSettings = AddIconButton(status, "Settings", "ui/icons/settings", ButtonStyle::Bare)
                           .Size(Look::TouchSize, Look::TouchSize);

    const Widget<> shortcuts = AddRow(header, HeaderGap).Dock(At::Bottom, 4, Look::Margin);
    view.btnMissions = AddShortcut(shortcuts, "Missions", "ui/header/scroll");
    view.btnChest = AddShortcut(shortcuts, "Chest", "ui/rewards/chest");
    // The heading gets no text here; UpdateTabBar gives it the active tab's key. Growing, it
    // pushes the two pairs of shortcuts to the ends of the row.
    view.lblHeader = AddHeading(shortcuts).Grow().Tint(Palette::Paper);
    view.btnPiggyBank = AddPiggyBankButton(shortcuts);
    view.btnIdleIncome = AddIdleIncomeButton(shortcuts);
}

Widget<ButtonExt> AddMainTab(Node& bar, std::string name, std::string_view key, std::string_view icon) {
    ButtonExt::View view = BuildButton(bar, std::move(name), {ButtonStyle::Tab});
    const Widget<> stack = AddColumn(*view.content, 0).Fill(Padding::Symmetric(-2, 0));
    // The icon and label go into the view before ButtonExt is added with it, since UpdateTabBar
    // later asks the button for its label.
    view.icon = AddPicture(stack, icon);
    view.label = AddText(stack, key);
    view.label->setBold(true);
    view.badge->setAnchoredX(-TabBadgeInset);
    return Widget(view.button->node().Add<ButtonExt>(view)).Height(MainTab::TabBarHeight);
}

void AddTabBar(Node& content, View& view) {
    const Widget<> bar = AddRow(content, 0).Named("TabBar").Dock(At::Bottom);
    AddSolid(bar, Look::Ink).Fill({.left = -Bleed, .right = -Bleed, .bottom = -Bleed});
    const auto powerups = AddMainTab(bar, "TabPowerups", "str.tab.powerups", "ui/icons/powerup");
    powerups.node().Add<ResourceTargetPowerups>(powerups->icon());
    const auto masks = AddMainTab(bar, "TabMasks", "str.tab.masks", "ui/icons/mask");
    masks.node().Add<ResourceTargetMasks>(masks->icon());
    // The order must match the Tab enum, whose values index this array. It is also the order on
    // the bar: powerups and masks were added above, and a braced list evaluates its elements from
    // left to right.
    view.tabBarButtons = {powerups, masks, AddMainTab(bar, "TabMap", "str.tab.map", "ui/icons/map"),
                          AddMainTab(bar, "TabArcade", "str.tab.arcade", "ui/icons/arcade"),
                          AddMainTab(bar, "TabEvents", "str.tab.events", "ui/icons/calendar")};
}

} // namespace

ScreenMainController& ScreenMainTemplate(Node& root) {
    root.setName("ScreenMain");
    const Widget<> content = AddCanvas(root, SortingOrder::Screen);
    View view;
    AddTopPlate(content, view);
    AddTabBar(content, view);
    AddTrialButtons(content);
    return root.Add<ScreenMainController>(view);
}

} // namespace quillrun
