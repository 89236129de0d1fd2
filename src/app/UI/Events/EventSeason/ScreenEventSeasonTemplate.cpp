/*
 * Builds the nodes of the season screen and hands references to them to the components that fill
 * them. ScreenEventSeasonTemplate lays out the page from the top: crowns bar, step text, tabs, the
 * two lists, then the footer. Each helper builds one part, gathers its references in a View, and
 * adds the component to the finished part. The lists start without missions or steps; those come
 * from the two cell templates, which take the parent node to build into. Numbers written here are
 * first values that the components replace.
 */
#include "app/UI/Events/EventScreenParts.h"
#include "app/UI/Events/EventSeason/ScreenEventSeasonController.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Countdown.h"
#include "app/UI/Kit/Effects/UISpriteEffect.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Kit/ProgressBar.h"
#include "app/UI/Kit/RewardIcon.h"
#include "engine/Scene/Instantiate.h"
#include "engine/UI/Image.h"
#include "engine/UI/ScrollView.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

constexpr float TabHeight = 20;
constexpr float IconSize = 24;
// The base for the wider buttons: 52 * 2 = 104 for a new round, 52 + 8 = 60 for the forge, 52 + 16
// = 68 for a mission's claim.
constexpr float ClaimWidth = 52;
// The track's lines are measured from this height, so the start row and every step must keep it,
// or the lines miss the boxes.
constexpr float StepHeight = 40;
/// Room for a reward's picture and its amount, with a gap to the next step.
constexpr float CellHeight = StepHeight - 4;
constexpr float RewardWidth = 64;
constexpr float BoxSize = 24;
constexpr float ForgeHeight = 44;
// Both the list's spacing and a part of the lines' length. The forge's line is 40 / 2 + 2 = 22
// long: from the card's lower edge over the gap to the middle of the step below.
constexpr float LadderGap = 2;
constexpr float LineWidth = 4;
constexpr float OverlayAlpha = 0.6f;

// In the order of View::blocks, and as many. The first is the daily list, which alone gets a round
// card.
constexpr std::array<std::string_view, 3> BlockKeys = {"str.todaysMissions", "str.weeklysMissions",
                                                       "str.seasonsMissions"};

/// The track's line runs behind the boxes, and its filled part shows how far the player has come. It joins
/// one step to the next, and so reaches past the row or card that holds it.
Widget<Image> AddLine(Node& parent, float length, Vec2 place, float y) {
    // Two lines of one size in one place: the dim one stays whole, and the yellow one over it is
    // returned to be filled.
    AddSolid(parent, Look::Dim).Size(LineWidth, length).Pin(place, 0, y).Allow(Leeway::Overhang);
    const auto fill = AddSolid(parent, Palette::Yellow)
                          .Size(LineWidth, length)
                          .Pin(place, 0, y)
                          .Named("Line")
                          .Allow(Leeway::Overhang);
    // The ladder is climbed from the bottom, so the line fills upwards from the lower step.
    fill->setFillOrigin(FillOrigin::Bottom);
    fill->setFillAmount(0);
    return fill;
}

/// `line`, when given, takes the line down to the box of the step before.
Widget<Image> AddStepBox(Node& parent, std::string_view number, Ref<TextLocalizable>* label,
                         Ref<Image>* line = nullptr) {
    // The slot keeps the box's place in the row, while the line hangs out of it. The line is added
    // before the box so that it runs behind it.
    const auto slot = AddBox(parent, BoxSize, BoxSize);
    if (line)
        *line = AddLine(slot, StepHeight + LadderGap, At::Center, -(StepHeight + LadderGap) / 2);
    const auto box = AddSolid(slot, Look::Dim).Size(BoxSize, BoxSize).Pin(At::Center);
    const auto text = AddText(box).Tint(Look::Ink).Pin(At::Center);
    text->setText(std::string(number));
    if (label)
        *label = text;
    // The box is returned rather than the slot, so a tint set by the caller colours the box alone.
    return box;
}

EventSeasonCrownsBar& AddCrownsBar(Node& page) {
    const auto row = AddRow(page).Named("CrownsBar");
    AddPicture(row, "ui/icons/crown").Tint(Palette::Yellow);
    EventSeasonCrownsBar::View view;
    view.bar = AddBar(row).Grow();
    // No line is asked for here: this box stands alone at the end of the bar.
    view.box = AddStepBox(row, "1", &view.nextStep).Tint(Palette::Yellow);
    return row.node().Add<EventSeasonCrownsBar>(view);
}

EventSeasonNodeMissions& AddMissionsTab(Node& page) {
    EventSeasonNodeMissions::View view;
    view.list = AddScrollList(page, Axis::Vertical, 2).GrowTall().Named("MissionsTab");
    Node& content = view.list->content();
    for (std::size_t block = 0; block < BlockKeys.size(); ++block) {
        const auto header = AddRow(content).Named(fmt::format("Block{}", block));
        AddHeading(header, BlockKeys[block]).Grow().Align(At::Left);
        view.blocks[block].timer = AddCountdown(header);
        view.blocks[block].timer->label().setColor(Palette::Green);
        // Missions get a column of their own, so rows added later stay under their header and
        // above the next block.
        view.blocks[block].rows = AddColumn(content, 2).Named("Rows");
        // Added after the daily rows and before the second header, so the round closes the daily
        // list.
        if (block == 0) {
            const auto round = AddCard(content).Named("Round").Pad(4);
            view.round = AddText(round, "str.event.season.round", {"1"}).Grow().Align(At::Left);
            view.newRound =
                AddFilledButton(round, "NewRound", "str.event.season.newRound").Width(ClaimWidth * 2);
        }
    }
    // The component sits on the list's own node, so switching that node off hides the whole tab.
    return view.list->node().Add<EventSeasonNodeMissions>(view);
}

EventSeasonNodeRewards& AddRewardsTab(Node& page) {
    EventSeasonNodeRewards::View view;
    view.list = AddScrollList(page, Axis::Vertical, LadderGap).GrowTall().Named("RewardsTab");
    view.ladder = view.list->content();

    // The forge is the top of the ladder and the start row its bottom; the steps belong between
    // the two.
    const auto forge = AddCard(*view.ladder).Named("CoinForge").Height(ForgeHeight).Pad(4);
    view.forge = forge.node();
    const auto forgeText = AddColumn(forge, 1).Grow();
    AddHeading(forgeText, "str.event.season.forge").Align(At::Left);
    const auto sums = AddRow(forgeText, 2).Align(At::Left);
    AddPicture(sums, "ui/icons/crown").Tint(Palette::Yellow);
    view.forgeCrowns = AddText(sums);
    AddPicture(sums, "ui/icons/forward").Tint(Look::Muted);
    view.forgeCoins = AddText(sums);
    view.forgeRate = AddText(sums).Tint(Look::Muted);
    view.forgeButton = AddFilledButton(forge, "Forge", "str.event.season.mint").Width(ClaimWidth + 8);
    // From the last step's box up to the forge.
    view.forgeLine = AddLine(forge, StepHeight / 2 + LadderGap, At::Bottom, -(StepHeight / 2 + LadderGap));

    // As high as a step, so that the first step's line, 40 + 2 = 42 long, ends in the middle of
    // the start box. The spacers on both sides keep that box centred under the others.
    const auto start = AddRow(*view.ladder).Named("Start").Height(StepHeight);
    view.start = start.node();
    AddSpacer(start);
    // A crown marks the start instead of a number, so no label is handed back.
    view.startBox = AddStepBox(start, "", nullptr);
    AddPicture(view.startBox->node(), "ui/icons/crown").Tint(Look::Ink).Pin(At::Center);
    AddSpacer(start);
    // Over the viewport and the ladder alike; it takes the touches that would claim a single step.
    const auto overlay =
        AddSolid(view.list->node(), Look::Ink.WithAlpha(OverlayAlpha)).Named("Overlay").Hidden();
    overlay->setHitTarget(true);
    view.overlay = overlay.node();
    // The overlay hangs on this same node, outside the scrolled content, so it stays put while the
    // ladder scrolls and is hidden along with the tab.
    return view.list->node().Add<EventSeasonNodeRewards>(view);
}

} // namespace

// Builds a row in its closed state, 43 high. The action row with Claim comes last, and the 29 more
// of an open row, 72 in all, give it room.
EventSeasonMissionCell& EventSeasonMissionCellTemplate(Node& rows) {
    const BuildScope scope;
    const auto card = AddCard(rows, Axis::Vertical)
                          .Named("Mission")
                          .Height(EventSeasonMissionCell::ClosedHeight)
                          .Pad(4)
                          .Align(At::Left);
    EventSeasonMissionCell::View view;
    const auto line = AddRow(card);
    view.icon = AddPicture(AddBox(line, IconSize, IconSize)).Pin(At::Center);
    // A long description takes a second line beside the icon rather than a smaller size.
    view.description = AddText(line).Grow().Height(IconSize).Align(At::Left);
    view.description->setWraps(true);
    // The check waits hidden beside the crown, because a claim turns the one into the other.
    view.complete = AddPicture(line, "ui/icons/check").Tint(Palette::Green).Named("Check").Hidden();
    view.crown = AddPicture(line, "ui/icons/crown").Tint(Palette::Yellow).Named("Crown");
    view.crowns = AddText(line).Tint(Palette::Yellow);
    view.bar = AddBar(card);
    const auto action = AddRow(card);
    // Takes up the free width, which pushes Claim to the end of the row.
    AddSpacer(action);
    view.claim = AddFilledButton(action, "Claim", "str.btn.claim").Width(ClaimWidth + 16);
    return card.node().Add<EventSeasonMissionCell>(view);
}

UISpriteEffect& EventSeasonClaimBurstTemplate(Node& root) {
    root.setName("ClaimBurst");
    // There must be at least one frame: the first gives both the opening picture and the node's
    // fixed size.
    const std::vector<Sprite>& frames = Sprite::Frames("events/season/claim-burst");
    root.Add<Image>(frames.front(), ImageMode::Centered);
    Placement::Pin(root, At::Center, {});
    Placement::Fix(root, Axis::Horizontal, frames.front().size().x);
    Placement::Fix(root, Axis::Vertical, frames.front().size().y);
    // The effect ends itself after its last frame, so the returned reference must not be kept
    // beyond that.
    return root.Add<UISpriteEffect>(frames,
                                    UISpriteEffect::Settings{.animationRate = 20, .destroyAtEnd = true});
}

// The index counts from 0 and the number shown from 1: index 4 gives the node Step4 with a 5 on
// its box. The result is a plain set of references, not a component, and the caller has to keep
// it.
EventSeasonNodeRewards::Cell EventSeasonRewardCellTemplate(Node& ladder, int index) {
    const BuildScope scope;
    EventSeasonNodeRewards::Cell cell;
    const auto row = AddRow(ladder).Named(fmt::format("Step{}", index)).Height(StepHeight).Mirrored();
    cell.node = row.node();
    for (std::size_t column = 0; column < 2; ++column) {
        // Adding the box just before the second button puts it between the two rewards.
        if (column == 1)
            cell.box = AddStepBox(row, std::to_string(index + 1), &cell.number, &cell.line);
        // Both buttons start from the same width and grow alike, which keeps the box in the middle
        // of the row.
        const auto button =
            AddCellButton(row, column == 0 ? "Free" : "Premium").Width(RewardWidth).Height(CellHeight).Grow();
        cell.buttons[column] = button;
        cell.rewards[column] = AddReward(button->content()).Pin(At::Center);
        // Check and lock both start hidden; which of them shows depends on the reward's state, not
        // known here.
        cell.checks[column] = AddPicture(button->content(), "ui/icons/check-small")
                                  .Tint(Palette::Green)
                                  .Pin(At::BottomRight, -3, -3)
                                  .Hidden();
        cell.locks[column] = AddPicture(button->content(), "ui/icons/lock-small")
                                 .Tint(Look::Muted)
                                 .Pin(At::TopRight, -3, 3)
                                 .Hidden();
    }
    return cell;
}

ScreenEventSeasonController& ScreenEventSeasonTemplate(Node& root) {
    root.setName("ScreenEventSeason");
    ScreenEventSeasonController::View view;
    // Fills view.frame, which the footer below and the screen's constructor both use, so it has to
    // come first.
    const Widget<> page = AddEventPage(root, "str.event.season.name", view.frame, Countdown::Format::Clock);
    view.crownsBar = AddCrownsBar(page);
    view.stepReached = AddText(page, "str.event.season.step", {"0"}).Tint(Look::Muted).Named("StepReached");

    const auto tabs = AddRow(page, 1).Named("Tabs");
    view.btnMissions = AddTab(tabs, "Missions", "str.event.season.missions").Height(TabHeight);
    view.btnRewards = AddTab(tabs, "Rewards", "str.event.season.rewards").Height(TabHeight);

    // Both tabs are built into the same page; SetContentIndex leaves one of them active at a time.
    view.missions = AddMissionsTab(page);
    view.rewards = AddRewardsTab(page);
    // The footer button slides up within its row at the end of the season, so the row keeps the button's
    // height and the button is placed apart from the row's layout.
    AddEventFooter(page, view.frame).Height(Look::ButtonHeight).Hidden();
    Placement::Fill(view.frame.footer->node(), {});
    // Added last, since the screen takes its copy of the view here and WhenCreated hooks the tab
    // buttons through it.
    return root.Add<ScreenEventSeasonController>(view);
}

} // namespace quillrun
