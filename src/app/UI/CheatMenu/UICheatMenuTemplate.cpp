/*
 * Builds the cheat menu's node tree and gathers the widgets its controller needs into one View.
 * The helpers append captions and button rows to a scroll list, and a command's button is stored
 * in the View's rows at the index given by the command's own value. The order of the calls
 * therefore sets only the order on screen. The controller is added to the root last, from the
 * filled View.
 */
#include "app/UI/CheatMenu/UICheatMenuController.h"
#include "app/UI/Kit/Kit.h"
#include "engine/UI/ColorPicker.h"
#include "engine/UI/Slider.h"

namespace quillrun {
namespace {

using enum UICheatMenuController::Command;
using Rows = std::array<UICheatMenuController::Row, UICheatMenuController::CommandCount>;

constexpr float RowHeight = 18;
// Shared by the value labels of the rows and the stage number, while the row height is shared by
// the command rows and the stage line.
constexpr float ValueWidth = 34;

/// The menu is for developers, so its captions are not translated.
void AddCommand(Node& list, Rows& rows, UICheatMenuController::Command command, const std::string& caption,
                bool withValue = true) {
    const auto button = AddCellButton(list, caption).Height(RowHeight);
    const auto line = AddRow(button->content()).Fill(Padding{.left = 4, .right = 4});
    // The caption takes the width that the fixed value column leaves, so the values line up from
    // row to row.
    AddText(line).Grow().Align(At::Left).Tint(Palette::Paper)->setText(caption);
    // The command's number is the index, and the array's operator[] does not check it. A second
    // call with the same command would overwrite the entry and leave the first button on screen
    // with nothing pointing to it.
    auto& row = rows[static_cast<std::size_t>(command)];
    row.button = button;
    // Without a value the label stays as it is by default, so code that writes values has to allow
    // for rows that have none.
    if (withValue)
        row.value = AddText(line).Width(ValueWidth).Align(At::Right).Tint(Palette::Yellow);
}

// A caption takes no place in the rows, so sections can be added or moved without touching any
// command.
void AddSection(Node& list, const std::string& title) {
    AddText(list).Align(At::Left).Tint(Look::Muted)->setText(title);
}

// The step buttons are bare icons and not captioned rows, so they are stored in the rows directly
// instead of through AddCommand. Their number is shown by stageValue, not by a row's value label.
void AddStageControls(Node& list, UICheatMenuController::View& view) {
    AddSection(list, "Stage");
    const auto line = AddRow(list).Height(RowHeight);
    view.rows[static_cast<int>(StageBack)].button =
        AddIconButton(line, "StageBack", "ui/icons/minus").Size(Look::TouchSize, Look::TouchSize);
    // The box grows into the width between the two buttons. The solid inside it is inset by 6
    // above and below, so the bar is 12 less than TouchSize in height.
    const auto track =
        AddSolid(AddBox(line).Grow().Height(Look::TouchSize), Look::Dim).Fill({.top = 6, .bottom = 6});
    // The slider is added to this same node, so the track has to take touches for a press on it to
    // reach the slider.
    track->setHitTarget(true);
    const auto handle = AddSolid(track, Palette::Yellow).Size(4, 12);
    view.stage = track->node().Add<Slider>(handle.node());
    view.rows[static_cast<int>(StageForward)].button =
        AddIconButton(line, "StageForward", "ui/icons/plus").Size(Look::TouchSize, Look::TouchSize);
    view.stageValue = AddHeading(line).Width(ValueWidth).Tint(Palette::Yellow);
    AddCommand(list, view.rows, StartStage, "Start stage", false);
}

} // namespace

UICheatMenuController& UICheatMenuTemplate(Node& root) {
    root.setName("UICheatMenu");
    // Over every screen and popup, and under the tutorial's hands.
    const auto content = AddScreenFrame(root, SortingOrder::Tutorial - 1, BackdropTouches::Taken);
    // Filled piece by piece on the way down. The controller is built from it at the end, so a new
    // widget has to be stored here before that.
    UICheatMenuController::View view;

    const auto header = AddRow(content).Dock(At::Top, Look::Margin, Look::Margin);
    AddHeading(header).Grow().Align(At::Left).Tint(Palette::Yellow)->setText("Cheat menu");
    view.rows[static_cast<int>(CloseMenu)].button =
        AddIconButton(header, "Close", "ui/icons/close").Size(Look::TouchSize, Look::TouchSize);

    // The extra 24 at the top keeps the list clear of the header, which is docked in the same
    // content node.
    constexpr Padding ListMargins{
        .left = Look::Margin, .right = Look::Margin, .top = Look::Margin + 24, .bottom = Look::Margin};
    // Rows go into the list's content, which scrolls, while the header is added to the frame and
    // stays in place.
    Node& list = AddScrollList(content).Fill(ListMargins)->content();
    AddStageControls(list, view);

    AddSection(list, "Player");
    AddCommand(list, view.rows, Coins, "+1000 coins");
    AddCommand(list, view.rows, Skipits, "+1 skipit");
    AddCommand(list, view.rows, LegendaryPack, "+1 legendary pack", false);
    AddCommand(list, view.rows, GamesPlayed, "Games played +1");
    AddCommand(list, view.rows, CompleteTutorial, "Complete tutorial", false);
    AddCommand(list, view.rows, UnlimitedRevives, "Unlimited revives");

    AddSection(list, "Run");
    AddCommand(list, view.rows, Screenshot, "Screenshot");
    AddCommand(list, view.rows, GameSpeed, "Game speed");
    AddCommand(list, view.rows, GameHud, "Game HUD");
    AddCommand(list, view.rows, Freeze, "Freeze game");
    AddCommand(list, view.rows, BonusSections, "Bonus sections");
    AddCommand(list, view.rows, CornerMarkers, "Corner markers");
    AddCommand(list, view.rows, LogCamera, "Log camera position");
    AddCommand(list, view.rows, MultiTouch, "Multi-touch");
    AddCommand(list, view.rows, FastLanguage, "Fast language");

    AddSection(list, "Look");
    AddCommand(list, view.rows, CustomColors, "Use custom colours");
    // Two rows high (2 × 18). The picker is no command and is reached through view.colors.
    view.colors = AddBox(list).Height(36)->Add<ColorPicker>();
    AddCommand(list, view.rows, CustomPattern, "Use custom walls pattern");
    AddCommand(list, view.rows, ChangePattern, "Change walls pattern");

    AddSection(list, "Events");
    // The events come from the registry, so a newly registered one gets its row without a change
    // here. EventCommand turns the event's turn into a command, whose index has to stay inside the
    // rows and clear of the commands named in this function.
    EventRegistry::ForEachInDeveloperTurn([&](const auto& event) {
        AddCommand(list, view.rows, UICheatMenuController::EventCommand(event.developerTurn),
                   std::string(event.developerName));
    });

    AddSection(list, "Saves");
    AddCommand(list, view.rows, ResetLocalSaves, "Reset local saves", false);
    AddCommand(list, view.rows, ResetAllSaves, "Reset all saves", false);
    AddCommand(list, view.rows, ClearPreferences, "Clear preferences", false);
    AddCommand(list, view.rows, PurchasesInfo, "Purchases info", false);
    AddCommand(list, view.rows, MediationDebugger, "Mediation debugger", false);
    AddCommand(list, view.rows, CreativeDebugger, "Creative debugger", false);
    AddCommand(list, view.rows, RegionSimulation, "Region simulation", false);
    // Created without text; it is filled through the View.
    view.dataFolder = AddParagraph(list).Tint(Look::Muted);

    return root.Add<UICheatMenuController>(view);
}

} // namespace quillrun
