#pragma once

#include "app/Data/GameState.h"
#include "app/UI/Main/MainTab.h"
#include "engine/UI/ScrollView.h"

#include <optional>

namespace quillrun {

class ButtonExt;
class NodeEventCell;

/// The events tab: the cells that its template holds, in their order, which opens on the first event that
/// wants the player's attention and steps on to the next on each further press of its tab. The buttons of
/// cells scrolled past the top stay behind, stacked a step apart beneath the cells still scrolling.
class SubScreenEventsController final : public MainTab {
public:
    explicit SubScreenEventsController(ScrollView& list) : _list(list) {}

    void Initialize() override;
    void SelectNextHighlightedCell() override { Focus(true); }
    const std::vector<Ref<NodeEventCell>>& cells() const { return _eventCells; }
    int focusedCellIndex() const { return _focusedCellIndex; }
    /// Where the button of the cell of that index rests once the cell has scrolled past it.
    const Node& pinningPlace(std::size_t index) const { return *_buttonsContainers.at(index); }

private:
    void WhenEnabled() override;
    void EveryFrame() override;
    void Focus(bool animated);
    void ScrollTo(int index, bool animated);
    void FocusChanged(ButtonExt& button);

    Ref<ScrollView> _list;
    std::vector<Ref<NodeEventCell>> _eventCells;
    std::vector<Ref<Node>> _buttonsContainers;
    int _focusedCellIndex = -1;
    bool _initialized = false;
    std::optional<std::vector<GameState>> _highlightedEvents;
};

MainTab& SubScreenEventsTemplate(Node& root);

} // namespace quillrun
