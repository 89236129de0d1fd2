/*
 * Builds the currency counters and the header row that holds them. AddCounter makes the common
 * part, an icon and a tinted amount in a row, and each public function adds its own controller to
 * that row. AddCurrencyHeader then puts the counters on plates and hands their nodes to the
 * header's controller.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Kit/ResourceTarget.h"
#include "app/UI/Main/Header/BlockHeaderController.h"
#include "app/UI/Main/Header/CurrencyBlocks.h"

namespace quillrun {
namespace {

constexpr float HeaderHeight = 20;
constexpr float PlateHeight = 18;

// `Target` is the component that marks the icon as the place where rewards of this currency fly
// to.
template <class Target>
Widget<TextLocalizable> AddCounter(Node& parent, std::string name, std::string_view sprite, Color color) {
    const Widget<> row = AddRow(parent, 2).Named(std::move(name)).HugWidth();
    const auto icon = AddPicture(row, sprite);
    icon.node().Add<Target>(icon);
    // The widget pairs the label with the row's node, not with the label's own. Callers therefore
    // get the text from `*amount`, while `amount.node()` and whatever they add go to the whole
    // row.
    return {*AddText(row).Tint(color).Outlined(), row};
}

Widget<> OnPlate(Widget<> block) {
    // The frame is an Image on the block's own node, so it covers the icon and the amount
    // together.
    block->Add<Image>(Sprite::Named("ui/frames/cell"));
    return block.Height(PlateHeight).Pad({.left = 3, .right = 5});
}

} // namespace

Widget<BlockCoinsController> AddCoinsBlock(Node& parent, bool showBadge) {
    const auto amount = AddCounter<ResourceTargetCoins>(parent, "Coins", "ui/rewards/coin", Palette::Yellow);
    // Hidden from the start, and BlockCoinsController alone decides when it shows.
    const auto badge = AddPicture(amount, "ui/header/times-two").Hidden();
    return amount.node().Add<BlockCoinsController>(*amount, *badge, showBadge);
}

Widget<BlockShieldController> AddShieldBlock(Node& parent, bool cutValue) {
    const auto amount =
        AddCounter<ResourceTargetShields>(parent, "Shields", "ui/header/shield", Palette::Freeze);
    return amount.node().Add<BlockShieldController>(*amount, cutValue);
}

Widget<BlockSkipitsController> AddSkipitsBlock(Node& parent, bool cutValue) {
    const auto amount =
        AddCounter<ResourceTargetSkipits>(parent, "Skipits", "ui/rewards/skipit", Palette::Epic);
    return amount.node().Add<BlockSkipitsController>(*amount, cutValue);
}

Widget<BlockHeaderController> AddCurrencyHeader(Node& content) {
    const Widget<> row = AddRow(content).Named("Currencies").Height(HeaderHeight);
    row.Dock(At::Top, 0, Look::Margin).Align(At::BottomLeft);
    // The blocks are added in the order in which the row lays them out. The view must be complete
    // before the controller is made from it.
    BlockHeaderController::View view;
    view.blockCoins = OnPlate(AddCoinsBlock(row).node());
    view.btnAddCoins = AddIconButton(row, "AddCoins", "ui/icons/plus").Size(PlateHeight, PlateHeight);
    view.blockSkipits = OnPlate(AddSkipitsBlock(row).node());
    view.blockShields = OnPlate(AddShieldBlock(row).node());
    return row->Add<BlockHeaderController>(view);
}

} // namespace quillrun
