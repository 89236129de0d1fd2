/*
 * Fills a scrolling row with a cell for each powerup and moves it between those worth a visit.
 * Initialize builds the cells and takes the first target from the queue of highlighted types;
 * SelectNextHighlightedCell takes the next and refills the queue once it runs dry. Unlike a queue
 * with a fixed first entry, this one can stay empty after a refill, and both methods allow for
 * that. FocusChanged scrolls to the cell whose button became active, and CullCells shows or hides
 * contents every frame.
 */
#include "app/UI/Main/Collection/SubScreenPowerupsController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Main/Collection/CellPowerupUpgrade.h"
#include "app/UI/Shell/GameStateController.h"
#include "core/Powerups/PowerupsSettings.h"
#include "engine/UI/ScrollView.h"
#include "helpers/Localization/LocalizationManager.h"

namespace quillrun {
namespace {

constexpr float StepSeconds = 0.6f;
/// Beyond each side of the row: more than half a cell, so that a cell is drawn while any of it shows.
constexpr float CullReach = 64;

} // namespace

void SubScreenPowerupsController::WhenEnabled() {
    Listen(GameStateController::OnActiveButtonChanged, &SubScreenPowerupsController::FocusChanged);
    Listen(DataManager::OnUpgradeCardsChanged, [this] {
        for (const Ref<CellPowerupUpgrade>& cell : _cells)
            cell->UpdateContent();
    });
    Listen(LocalizationManager::OnLanguageChanged, &SubScreenPowerupsController::FollowLanguage);
}

/// The row turns round with the language's direction, so it jumps back to the shield rather than stay on a
/// place that now shows other cells.
void SubScreenPowerupsController::FollowLanguage() {
    for (const Ref<CellPowerupUpgrade>& cell : _cells) {
        // Looks for the shield by its type, so the jump does not depend on the order of the
        // powerups in the settings.
        if (cell->powerupType() == PowerupType::Shield)
            return _list->ScrollTo(cell->node(), 0);
    }
}

void SubScreenPowerupsController::Initialize() {
    const DataManager& data = DataManager::Instance();
    const std::vector<PowerupType>& toVisit = data.powerupsToVisit();
    _highlightedCells.assign(toVisit.begin(), toVisit.end());
    // The stored list of powerups to visit comes first; the ones highlighted by present numbers
    // are worked out only when it is empty.
    if (_highlightedCells.empty()) {
        const std::vector<PowerupType> ready = data.CalculateHighlightedPowerups();
        _highlightedCells.assign(ready.begin(), ready.end());
    }
    for (const PowerupInfo& powerup : PowerupsSettings::powerups()) {
        CellPowerupUpgrade& cell = _cell(_list->content());
        cell.Initialize(powerup.type);
        _cells.emplace_back(cell);
    }
    // The new cells need their final places before Focus scrolls to one and CullCells measures
    // them.
    Layouts::RebuildNow(_list->node());

    // The row opens on the shield when both lists above came out empty.
    PowerupType first = PowerupType::Shield;
    if (!_highlightedCells.empty()) {
        first = _highlightedCells.front();
        _highlightedCells.pop_front();
    }
    Focus(first, 0);
    // Run here as well as every frame, so that contents outside the markers are already hidden
    // when this method ends.
    CullCells();
}

void SubScreenPowerupsController::CullCells() const {
    const float left = _markerLeft->position().x;
    const float right = _markerRight->position().x;
    for (const Ref<CellPowerupUpgrade>& cell : _cells) {
        // Only the content is switched, not the node of the cell, so a hidden cell keeps its place
        // in the row and the others do not shift.
        Node& content = cell->content();
        const float x = content.worldRect().center().x;
        // The part after the semicolon is the condition: SetActive is called only when the state
        // differs, which spares a call per cell on frames where nothing crosses a marker.
        if (const bool shown = left <= x && x <= right; content.activeSelf() != shown)
            content.SetActive(shown);
    }
}

void SubScreenPowerupsController::SelectNextHighlightedCell() {
    if (_highlightedCells.empty()) {
        const std::vector<PowerupType> ready = DataManager::Instance().CalculateHighlightedPowerups();
        _highlightedCells.assign(ready.begin(), ready.end());
    }
    // Still empty after the refill means that nothing is highlighted. Leaving before StopMovement
    // lets a scroll under way run on.
    if (_highlightedCells.empty())
        return;
    const PowerupType type = _highlightedCells.front();
    _highlightedCells.pop_front();
    _list->StopMovement();
    Focus(type, StepSeconds);
}

void SubScreenPowerupsController::Focus(PowerupType type, float seconds) {
    const CellPowerupUpgrade* focused = nullptr;
    for (const Ref<CellPowerupUpgrade>& cell : _cells) {
        // Only the first cell of the type matches, so at most one cell gets priority 2 while the
        // others go back to 1.
        const bool match = !focused && cell->powerupType() == type;
        if (match)
            focused = cell.get();
        cell->button().setPriority(match ? 2 : 1);
    }
    if (focused)
        _list->ScrollTo(focused->node(), seconds);
    else
        _list->content().setAnchoredX(0);
    // Called at once, even if the scroll above still has StepSeconds to run. The priorities must
    // be set by then, which is why it comes after the loop.
    GameStateController::Instance().UpdateActiveButton(false);
}

void SubScreenPowerupsController::FocusChanged(ButtonExt& button) {
    for (const Ref<CellPowerupUpgrade>& cell : _cells) {
        // The cell and its upgrade button both lead to the same place, so moving between the two
        // keeps the target of the scroll.
        if (&cell->button() == &button || &cell->upgradeButton() == &button)
            return _list->ScrollTo(cell->node(), StepSeconds);
    }
}

MainTab& SubScreenPowerupsTemplate(Node& root) {
    const Widget<> area = AddTabFrame(root);
    const auto list =
        AddScrollList(area, Axis::Horizontal, 4).Fill({.left = 4, .right = 4, .top = 6, .bottom = 6});
    // The markers stand outside the area by CullReach, one on each side, and CullCells reads their
    // positions each frame, so the limits follow the area when it changes size.
    const auto markerLeft = AddBox(area).Named("MarkerLeft").Pin(At::Left, -CullReach);
    const auto markerRight = AddBox(area).Named("MarkerRight").Pin(At::Right, CullReach);
    return root.Add<SubScreenPowerupsController>(*list, CellPowerupUpgradeTemplate, *markerLeft,
                                                 *markerRight);
}

} // namespace quillrun
