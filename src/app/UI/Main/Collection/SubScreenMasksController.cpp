/*
 * Fills a scrolling strip with a cell for each mask and moves it from one highlighted mask to the
 * next. The queue of highlighted ids leads the way: Initialize takes its front for the opening
 * position, later presses of the tab take the next, and an empty queue is refilled. Focus moves
 * the strip to a mask, while FocusChanged works the other way round and lets the strip follow a
 * button that became active. CullCells runs every frame and shows or hides cell contents by their
 * position.
 */
#include "app/UI/Main/Collection/SubScreenMasksController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Main/Collection/CellMaskUpgrade.h"
#include "app/UI/Shell/GameStateController.h"
#include "core/Masks/MasksSettings.h"
#include "engine/UI/ScrollView.h"
#include "helpers/Localization/LocalizationManager.h"

namespace quillrun {
namespace {

constexpr float StepSeconds = 0.6f;
constexpr int Rows = 2;
constexpr float ColumnWidth = 68;
/// Beyond each side of the strip: more than half a cell, so that a cell is drawn while any of it shows.
constexpr float CullReach = 48;

} // namespace

void SubScreenMasksController::WhenEnabled() {
    Listen(GameStateController::OnActiveButtonChanged, &SubScreenMasksController::FocusChanged);
    // Shared by both events below. A change of the worn mask concerns the cell that loses it as
    // well as the one that gains it, so all are redrawn.
    const auto redraw = [this] {
        for (const Ref<CellMaskUpgrade>& cell : _cells)
            cell->UpdateContent();
    };
    Listen(DataManager::OnUpgradeCardsChanged, redraw);
    Listen(DataManager::OnActiveMaskChanged, redraw);
    Listen(LocalizationManager::OnLanguageChanged, &SubScreenMasksController::FollowLanguage);
}

/// The grid turns round with the language's direction, so the strip jumps back to the first mask rather than
/// stay on a place that now shows other cells.
void SubScreenMasksController::FollowLanguage() {
    // Goes by id 0, not by the first entry of the list; if no cell has that id, the strip stays
    // where it is.
    if (CellMaskUpgrade* first = FindCell(0))
        _list->ScrollTo(first->node(), 0);
}

void SubScreenMasksController::Initialize() {
    DataManager& data = DataManager::Instance();
    const std::vector<int>& toVisit = data.masksToVisit();
    _highlightedCells.assign(toVisit.begin(), toVisit.end());
    if (_highlightedCells.empty())
        RefillHighlights();

    Node* column = nullptr;
    for (const MaskData* mask : MasksSettings::masksList()) {
        // Opens a column for the first mask and whenever the last one is full: five masks give
        // columns of 2, 2 and 1.
        if (!column || column->childCount() == Rows)
            column = &AddColumn(_list->content()).Width(ColumnWidth).HugHeight().node();
        CellMaskUpgrade& cell = _cell(*column);
        // Contents start hidden; CullCells at the end of this method shows those within the
        // markers.
        cell.SetContentVisible(false);
        cell.Initialize(mask->id);
        _cells.emplace_back(cell);
    }
    // Focus and CullCells below work with the places of the cells, so the layout has to be settled
    // now rather than later in the frame.
    Layouts::RebuildNow(_list->node());

    int first = 0;
    if (!_highlightedCells.empty()) {
        first = _highlightedCells.front();
        _highlightedCells.pop_front();
    }
    Focus(first, 0);
    CullCells();
}

void SubScreenMasksController::CullCells() const {
    const float left = _markerLeft->position().x;
    const float right = _markerRight->position().x;
    for (const Ref<CellMaskUpgrade>& cell : _cells) {
        // Judged by the middle of the cell: with markers at -48 and 368, a cell centred at -30 is
        // drawn and one at -60 is not. Both ends count as inside.
        const float x = cell->node().worldRect().center().x;
        cell->SetContentVisible(left <= x && x <= right);
    }
}

void SubScreenMasksController::RefillHighlights() {
    DataManager& data = DataManager::Instance();
    // The worn mask goes in first, so the queue is never empty after a refill and callers can take
    // its front without another check. With mask 4 worn and 7 and 9 highlighted, the strip visits
    // 4, 7, 9.
    _highlightedCells = {data.activeMaskId()};
    for (const int maskId : data.CalculateHighlightedMasks())
        _highlightedCells.push_back(maskId);
}

void SubScreenMasksController::SelectNextHighlightedCell() {
    if (_highlightedCells.empty())
        RefillHighlights();
    const int maskId = _highlightedCells.front();
    _highlightedCells.pop_front();
    // Ends any scrolling still under way, so that it does not pull against the glide that Focus
    // starts.
    _list->StopMovement();
    Focus(maskId, StepSeconds);
}

CellMaskUpgrade* SubScreenMasksController::FindCell(int maskId) const {
    for (const Ref<CellMaskUpgrade>& cell : _cells) {
        if (cell->maskId() == maskId)
            return cell.get();
    }
    return nullptr;
}

void SubScreenMasksController::Focus(int maskId, float seconds) {
    CellMaskUpgrade* focused = FindCell(maskId);
    // Goes over all cells, so that the one focused before falls back to 1. If no cell matches, all
    // of them get 1.
    for (const Ref<CellMaskUpgrade>& cell : _cells)
        cell->button().setPriority(cell.get() == focused ? 2 : 1);
    // Captures nothing, so the glide can call it later without holding a reference to this tab.
    const auto refocus = [] { GameStateController::Instance().UpdateActiveButton(false); };
    // A mask without a cell sends the strip back to its start.
    if (!focused) {
        _list->content().setAnchoredX(0);
        return refocus();
    }
    if (seconds <= 0) {
        _list->ScrollTo(focused->node());
        return refocus();
    }
    // The pad's focus moves on once the strip has come to rest on the cell.
    _list->GlideTo(focused->node(), seconds).OnComplete(refocus);
}

void SubScreenMasksController::FocusChanged(ButtonExt& button) {
    for (const Ref<CellMaskUpgrade>& cell : _cells) {
        // The upgrade button lies inside the cell but is a button of its own, so either one counts
        // as the cell. A button from elsewhere matches nothing and leaves the strip alone.
        if (&cell->button() == &button || &cell->upgradeButton() == &button) {
            for (const Ref<CellMaskUpgrade>& other : _cells)
                other->button().setPriority(other == cell ? 2 : 1);
            return _list->ScrollTo(cell->node(), StepSeconds);
        }
    }
}

MainTab& SubScreenMasksTemplate(Node& root) {
    const Widget<> area = AddTabFrame(root);
    const auto list =
        AddScrollList(area, Axis::Horizontal, 4).Fill({.left = 4, .right = 4, .top = 8, .bottom = 8});
    const auto markerLeft = AddBox(area).Named("MarkerLeft").Pin(At::Left, -CullReach);
    const auto markerRight = AddBox(area).Named("MarkerRight").Pin(At::Right, CullReach);
    return root.Add<SubScreenMasksController>(*list, CellMaskUpgradeTemplate, *markerLeft, *markerRight);
}

} // namespace quillrun
