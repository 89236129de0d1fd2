/*
 * Builds the events tab and keeps its list running. The template makes the scroll list, one pin
 * box and a cell per event; Initialize then gathers the cells and lays out a pinning place for
 * each. From then on every frame moves each cell's button between its cell and its place, by
 * comparing their top edges. Focus picks the next highlighted event and scrolls to it, and a
 * change of the active button scrolls to the cell that owns it. Cells and places are matched by
 * index, so both vectors must keep the same order.
 */
#include "app/UI/Main/Events/SubScreenEventsController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Main/Events/NodeEventCell.h"
#include "app/UI/Shell/GameStateController.h"

namespace quillrun {
namespace {

constexpr float ScrollSeconds = 0.3f;
/// How far each pinned button rests below the one before it.
constexpr float PinStep = 2;
/// Keeps the list's frame clear of the first cell.
constexpr float ListInset = 3;

} // namespace

void SubScreenEventsController::WhenEnabled() {
    Listen(GameStateController::OnActiveButtonChanged, &SubScreenEventsController::FocusChanged);
}

void SubScreenEventsController::Initialize() {
    // A second call would gather the cells and add their places again.
    if (std::exchange(_initialized, true))
        return;
    for (Node* child : _list->content().children()) {
        if (NodeEventCell* cell = child->Get<NodeEventCell>())
            _eventCells.emplace_back(*cell);
    }
    // The first place comes with the template; each further one rests a step lower, and the list is drawn
    // above them all, so that buttons left behind gather beneath the cells still scrolling. A place serves
    // one cell alone and bears its name: a pinned button is found through its cell as well as one at home.
    Node& viewport = _list->node();
    Node& first = viewport.child(0);
    _buttonsContainers.emplace_back(first);
    // Place 0 is the template's box, so the loop starts at 1. Offsets count from that first place,
    // not from the previous one: place 3 rests 3 * 2 = 6 below it.
    for (std::size_t i = 1; i < _eventCells.size(); ++i) {
        Node& place = viewport.AddChild(_eventCells[i]->node().name());
        place.SetParent(viewport, Keep::LocalPlacement);
        place.SetAnchors(first.anchorMin(), first.anchorMax());
        place.setPivot(first.pivot());
        place.setSizeDelta(first.sizeDelta());
        place.setAnchoredPosition(first.anchoredPosition() + Vec2{0, -PinStep * static_cast<float>(i)});
        place.SetSiblingIndex(first.siblingIndex() + static_cast<int>(i));
        _buttonsContainers.emplace_back(place);
    }
    if (!_eventCells.empty())
        first.setName(_eventCells[0]->node().name());
    _list->content().SetAsLastSibling();
    for (const Ref<NodeEventCell>& cell : _eventCells)
        cell->UpdateContent();
    Focus(false);
}

void SubScreenEventsController::EveryFrame() {
    // There are no places to pin to until Initialize has run.
    if (!_initialized)
        return;
    const std::size_t count = std::min(_eventCells.size(), _buttonsContainers.size());
    std::vector<bool> pinned(count);
    for (std::size_t i = 0; i < count; ++i) {
        const NodeEventCell& cell = *_eventCells[i];
        Node& place = *_buttonsContainers[i];
        // A cell is pinned from the moment its top edge reaches the top of its own place, so a
        // later cell, whose place is lower, pins slightly sooner in its travel.
        pinned[i] = cell.node().worldRect().max().y >= place.worldRect().max().y;
        Node& button = cell.content();
        Node& home = pinned[i] ? place : cell.node();
        // Reparenting happens only when the home changes; the position is still zeroed on each
        // frame.
        if (button.parent() != &home)
            button.SetParent(home, Keep::LocalPlacement);
        button.setAnchoredPosition({0, 0});
    }
    // Beneath the next pinned button only an edge shows.
    for (std::size_t i = 0; i < count; ++i)
        _eventCells[i]->SetFaceShown(!pinned[i] || i + 1 == count || !pinned[i + 1]);
}

// Each call uses up one pending event, the first in list order. With the second and third cells
// pending, one call picks index 1, the next picks 2 and drops the emptied list, and the call after
// that calculates a new one. Without a match the first cell is chosen.
void SubScreenEventsController::Focus(bool animated) {
    // The scroll target is a cell's node, so the layout has to be settled before ScrollTo runs.
    Layouts::RebuildNow(_list->node());
    if (!_highlightedEvents)
        _highlightedEvents = DataManager::Instance().CalculateHighlightedEvents();
    int chosen = 0;
    for (std::size_t i = 0; i < _eventCells.size(); ++i) {
        auto& pending = *_highlightedEvents;
        if (const auto found = std::ranges::find(pending, _eventCells[i]->eventId());
            found != pending.end()) {
            pending.erase(found);
            chosen = static_cast<int>(i);
            break;
        }
    }
    if (_highlightedEvents->empty())
        _highlightedEvents.reset();

    _focusedCellIndex = chosen;
    // Priorities are set on all the buttons before the active button is updated below, so that the
    // previous choice no longer holds the higher one.
    for (std::size_t i = 0; i < _eventCells.size(); ++i)
        _eventCells[i]->button().setPriority(static_cast<int>(i) == chosen ? 2 : 1);
    ScrollTo(chosen, animated);
    GameStateController::Instance().UpdateActiveButton(false);
}

void SubScreenEventsController::ScrollTo(int index, bool animated) {
    // Focus passes 0 even for an empty list, which is turned away here.
    if (index < 0 || index >= static_cast<int>(_eventCells.size()))
        return;
    _list->StopMovement();
    _list->ScrollTo(_eventCells[static_cast<std::size_t>(index)]->node(), animated ? ScrollSeconds : 0);
}

void SubScreenEventsController::FocusChanged(ButtonExt& button) {
    // Buttons are told apart by address; one that belongs to no cell leaves the list where it is.
    for (std::size_t i = 0; i < _eventCells.size(); ++i) {
        if (&_eventCells[i]->button() == &button)
            return ScrollTo(static_cast<int>(i), true);
    }
}

MainTab& SubScreenEventsTemplate(Node& root) {
    const Widget<> area = AddTabFrame(root);
    const auto list =
        AddScrollList(area, Axis::Vertical, 3).Fill({.left = 6, .right = 6, .top = 6, .bottom = 6});
    const Widget<> pin = AddBox(list.node(), 0, 0).Named("Pin");
    // Initialize takes the viewport's first child as the first place, so the pin has to stand
    // ahead of the list's content.
    pin.node().SetAsFirstSibling();
    for (const NodeEventCell::Event& event : EventsInList())
        NodeEventCellTemplate(list->content(), event);
    // The height is read from the first cell, so the cells must exist by now.
    pin.Dock(At::Top, ListInset).Height(list->content().child(0).height());
    return root.Add<SubScreenEventsController>(*list);
}

} // namespace quillrun
