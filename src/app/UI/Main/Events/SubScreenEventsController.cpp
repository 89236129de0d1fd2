#include "app/UI/Main/Events/SubScreenEventsController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Main/Events/NodeEventCell.h"
#include "app/UI/Shell/GameStateController.h"

namespace quillrun {
namespace {

constexpr float ScrollSeconds = 0.3f;

} // namespace

void SubScreenEventsController::WhenEnabled() {
    Listen(GameStateController::OnActiveButtonChanged, &SubScreenEventsController::FocusChanged);
}

void SubScreenEventsController::Initialize() {
    if (std::exchange(_initialized, true))
        return;
    for (const NodeEventCell::Event& event : EventsInList())
        _eventCells.emplace_back(NodeEventCellTemplate(_list->content(), event));
    for (const Ref<NodeEventCell>& cell : _eventCells)
        cell->UpdateContent();
    Focus(false);
}

void SubScreenEventsController::Focus(bool animated) {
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
    for (std::size_t i = 0; i < _eventCells.size(); ++i)
        _eventCells[i]->button().setPriority(static_cast<int>(i) == chosen ? 2 : 1);
    ScrollTo(chosen, animated);
    GameStateController::Instance().UpdateActiveButton(false);
}

void SubScreenEventsController::ScrollTo(int index, bool animated) {
    if (index < 0 || index >= static_cast<int>(_eventCells.size()))
        return;
    _list->StopMovement();
    _list->ScrollTo(_eventCells[static_cast<std::size_t>(index)]->node(), animated ? ScrollSeconds : 0);
}

void SubScreenEventsController::FocusChanged(ButtonExt& button) {
    for (std::size_t i = 0; i < _eventCells.size(); ++i) {
        if (&_eventCells[i]->button() == &button)
            return ScrollTo(static_cast<int>(i), true);
    }
}

MainTab& SubScreenEventsTemplate(Node& root) {
    const Widget<> area = AddTabFrame(root);
    const auto list =
        AddScrollList(area, Axis::Vertical, 3).Fill({.left = 6, .right = 6, .top = 6, .bottom = 6});
    return root.Add<SubScreenEventsController>(*list);
}

} // namespace quillrun
