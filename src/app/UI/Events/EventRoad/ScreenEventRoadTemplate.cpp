/*
 * Builds the node tree of the board screen and hands its parts to the controller. The fixed parts,
 * from the progress bar to the footer, are made here at once. Cells, arrows, tokens and markers
 * depend on the event's data, so they are passed on as factory functions that the controller calls
 * when it is created. Nodes on the board are pinned to its bottom middle, the origin that the
 * controller's coordinates are measured from.
 */
#include "app/Events/EventRoad/EventRoad.h"
#include "app/UI/Events/EventRoad/ScreenEventRoadController.h"
#include "app/UI/Events/EventRoad/ScreenEventRoadWidgets.h"
#include "app/UI/Events/EventScreenParts.h"
#include "app/UI/Kit/Effects/UIMaskController.h"
#include "app/UI/Kit/Kit.h"
#include "engine/UI/Image.h"

namespace quillrun {
namespace {

constexpr float BarHeight = 14;
constexpr float DiceSize = 18;
constexpr float FlagSize = 12;

/// A step: its brick, with the number on it, and its chest above.
ScreenEventRoadCell& AddCell(Node& board) {
    // As wide as the controller's column spacing, so neighbouring boxes in a row meet without a
    // gap.
    Node& cell = AddBox(board, 18, 10).Pin(At::Bottom).Named("Step").node();
    ScreenEventRoadCell::View view;
    view.brick = AddPicture(cell, "events/road/brick").Pin(At::Center);
    view.value = AddText(cell).Pin(At::Center, 0, 0).Tint(Palette::Paper);
    view.chest = AddPicture(cell, "ui/rewards/chest").Pin(At::Top, 0, 12).Named("Chest");
    view.chest->node().setScale(0.75f);
    return cell.Add<ScreenEventRoadCell>(view);
}

Ref<Node> AddArrow(Node& board) {
    Node& arrow = AddFrame(board, "events/road/arrow").Size(7, 12).Pin(At::Bottom).node();
    // The pivot is the middle of the tail, so the controller can place the arrow at its start, and
    // both its height and its rotation work from that point.
    arrow.setPivot({0.5f, 0});
    arrow.SetAsFirstSibling();
    return Ref<Node>(&arrow);
}

// The token is two nodes deep: the outer one travels over the board and the mask inside it hops
// and turns. With the pivot at the feet, a token placed at the top of a brick stands on it. Mask 0
// holds the place until SetMask is called.
ScreenEventRoadPlayer& AddToken(Node& board) {
    Node& token = AddBox(board, 12, 12).Pin(At::Bottom).Named("Token").node();
    token.setPivot({0.5f, 0});
    const auto mask = AddMaskPicture(token, 0, false).Pin(At::Bottom);
    return token.Add<ScreenEventRoadPlayer>(mask);
}

// The marker gets no place on the bar here, as its anchors are set from the walker's position
// later. The highlight is added before the mask and so lies behind it.
ScreenEventRoadPlayerBar& AddMarker(Node& bar) {
    Node& marker = AddBox(bar, 10, 10).Named("Marker").node();
    ScreenEventRoadPlayerBar::View view;
    view.userMarker = AddFrame(marker, "ui/frames/card-lit")
                          .Tint(Palette::Yellow)
                          .Size(12, 12)
                          .Pin(At::Center)
                          .Named("UserMarker");
    view.mask = AddMaskPicture(marker, 0, false).Pin(At::Center);
    view.mask->node().setScale(0.75f);
    // Created hidden, though the marker keeps its text up to date.
    view.value = AddText(marker).Pin(At::Bottom, 0, -8).Tint(Look::Muted).Hidden();
    return marker.Add<ScreenEventRoadPlayerBar>(view);
}

Widget<ScreenEventRoadDice> AddDice(Node& parent) {
    // The die takes 18 units on the left, and the 14 more leave room for the count on the right.
    const auto dice = AddBox(parent, DiceSize + 14, DiceSize).Named("Dice");
    ScreenEventRoadDice::View view;
    view.body = AddPicture(dice, "events/road/dice#5").Pin(At::Left);
    view.number = AddPicture(view.body->node(), "events/road/face#2").Pin(At::Center);
    view.valueContainer = AddRow(dice, 0).Pin(At::Right);
    view.value = AddHeading(*view.valueContainer).Tint(Palette::Yellow);
    return dice.node().Add<ScreenEventRoadDice>(view);
}

} // namespace

ScreenEventRoadController& ScreenEventRoadTemplate(Node& root) {
    root.setName("ScreenEventRoad");
    ScreenEventRoadController::View view;
    const Widget<> page = AddEventPage(root, "str.event.road.name", view.frame);

    const auto bar = AddBox(page, Look::PanelWidth, BarHeight).Named("Progress");
    AddSolid(bar, Look::Dim).Fill(Padding::Symmetric(10, 6));
    // The flag stands at the start, on the side that the board is read from, and waves towards the finish.
    const auto start = AddBox(bar, FlagSize, FlagSize).Pin(At::Left).Mirrored();
    AddPicture(start, "ui/icons/flag")
        .Tint(Palette::Paper)
        .Pin(At::Center)
        .Mirrored(RtlMirror::Aspect::Picture)
        .Named("StartFlag");
    AddPicture(bar, "ui/rewards/chest-epic").Pin(At::Right).Mirrored().Named("Finish");
    // Inset by 12 at both ends, the width of the flag, so that a marker at the start or the finish
    // still has room on the bar.
    view.barMarkers = AddBox(bar).Fill(Padding::Symmetric(12, 0));

    const int steps = EventRoad::Settings::Instance().stepsCount();
    view.scroll = AddScrollList(page, Axis::Vertical, 0).GrowTall().Named("Board");
    // The height has to follow the number of steps for the scroll to reach the top row: 40 steps
    // make 5 rows and 184 units.
    view.board = AddBox(view.scroll->content(), 0, ScreenEventRoadController::BoardHeight(steps));
    const auto gates = AddPicture(*view.board, "events/road/gates").Pin(At::Bottom, -47, 1).Mirrored();
    // Two points without size, 8 to either side of the middle, from which the gates send up their
    // sparks in turn.
    gates.node().Add<ScreenEventRoadGates>(std::array<Ref<Node>, 2>{AddBox(gates, 0, 0).Pin(At::Top, -8, 0),
                                                                    AddBox(gates, 0, 0).Pin(At::Top, 8, 0)});
    // Pinned like the cells and tokens, so a place on the board can be given to it unchanged when
    // the view has to scroll there.
    view.target = AddBox(*view.board, 0, 0).Pin(At::Bottom);
    view.addCell = AddCell;
    view.addArrow = AddArrow;
    view.addToken = AddToken;
    view.addMarker = AddMarker;
    AddParagraph(page, "str.event.road.rule");

    const auto footer = AddSlidingEventFooter(page, view.frame);
    view.footer = footer;
    view.dice = AddDice(footer);
    // Puts the dice ahead of what the footer already holds.
    view.dice->node().SetAsFirstSibling();
    // Comes last, since the controller takes the view as it is at this point, with its parts and
    // factories filled in.
    return root.Add<ScreenEventRoadController>(view);
}

} // namespace quillrun
