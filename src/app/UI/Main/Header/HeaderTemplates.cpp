/*
 * Builds the header's level and energy blocks, the free chest button and the two gauge buttons.
 * Each function lays out its nodes first and then adds the controller, passing it the parts that
 * it will update. The two gauges share AddGauge and differ only in component, name and picture.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Main/Header/BlockEnergyController.h"
#include "app/UI/Main/Header/BlockLevelController.h"
#include "app/UI/Main/Header/BtnFreeChestController.h"
#include "app/UI/Main/Header/ButtonIdleIncome.h"
#include "app/UI/Main/Header/ButtonPiggyBank.h"

namespace quillrun {
namespace {

constexpr Vec2 GaugeSize{16, 2};

/// The button lies in a slot of its own, where it can pulse while coins fly around it.
template <class Gauge>
Widget<Gauge> AddGauge(Node& parent, std::string name, std::string_view picture) {
    // The slot keeps its size of 22 by 22 in the parent's layout, whatever scale the button inside
    // it has.
    const Widget<> slot = AddBox(parent, GaugeButton::Size, GaugeButton::Size);
    GaugeButton::View view{.button = AddCellButton(slot, std::move(name)).Fill()};
    Node& content = view.button->content();
    view.imgDecoration = AddPicture(content, picture).Pin(At::Top, 0, -1);
    const auto track = AddSolid(content, Look::Dim).Pin(At::Bottom, 0, 0).Size(GaugeSize.x, GaugeSize.y);
    // The fill lies within the track and is mirrored too, so that in a right-to-left layout it
    // grows from the other side.
    view.imgFillLevel = AddSolid(track, Palette::Yellow).Mirrored(RtlMirror::Aspect::Fill);
    // The component sits on the slot and not on the button. ButtonPiggyBank makes its coins under
    // its own node, so they are not scaled with the pulsing button.
    return slot->Add<Gauge>(view);
}

} // namespace

Widget<BlockLevelController> AddLevelBlock(Node& parent) {
    const Widget<> row = AddRow(parent, 1).Named("Level");
    // The level's text is a child of the seal's picture, and so lies on top of it.
    const auto level = AddText(AddPicture(row, "ui/header/seal")).Fill(2).Tint(Palette::Yellow);
    const auto bar = AddBar(row, "str.scoreMultiplier");
    return row->Add<BlockLevelController>(level, bar);
}

Widget<BlockEnergyController> AddEnergyBlock(Node& parent) {
    const Widget<> row = AddRow(parent, 3).Named("Energy").HugWidth();
    AddPicture(row, "ui/rewards/energy");
    BlockEnergyController::View view;
    view.lblEnergyValue = AddText(row);
    view.lblMax = AddText(row, "str.btn.upgrade.max").Tint(Palette::Green);
    view.nextEnergy = AddCountdown(row, Countdown::Format::Clock);
    return row->Add<BlockEnergyController>(view);
}

Widget<BtnFreeChestController> AddFreeChestButton(Node& parent) {
    const auto button = AddOutlinedButton(parent, "FreeChest", "str.btn.open", "ui/icons/gift");
    // Unlike the gauges, this controller shares the button's own node.
    return button.node().Add<BtnFreeChestController>(button);
}

Widget<ButtonIdleIncome> AddIdleIncomeButton(Node& parent) {
    return AddGauge<ButtonIdleIncome>(parent, "IdleIncome", "ui/header/hourglass");
}

Widget<ButtonPiggyBank> AddPiggyBankButton(Node& parent) {
    return AddGauge<ButtonPiggyBank>(parent, "PiggyBank", "ui/header/piggy");
}

// The picture hangs beneath `root`, and the root is what is returned, so FlyCoin moves, scales and
// destroys the coin as a whole.
Node& PiggyCoinTemplate(Node& root) {
    AddPicture(root, "ui/header/coin-small");
    return root;
}

} // namespace quillrun
