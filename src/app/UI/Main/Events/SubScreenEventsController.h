#pragma once

#include "app/Data/GameState.h"
#include "app/UI/Main/MainTab.h"
#include "engine/UI/ScrollView.h"

#include <optional>

namespace quillrun {

class ButtonExt;
class NodeEventCell;

/// The events tab: a cell for each of the nine events, which opens on the first event that wants the
/// player's attention and steps on to the next on each further press of its tab.
class SubScreenEventsController final : public MainTab {
public:
    explicit SubScreenEventsController(ScrollView& list) : _list(list) {}

    void Initialize() override;
    void SelectNextHighlightedCell() override { Focus(true); }
    const std::vector<Ref<NodeEventCell>>& cells() const { return _eventCells; }
    int focusedCellIndex() const { return _focusedCellIndex; }

private:
    void WhenEnabled() override;
    void Focus(bool animated);
    void ScrollTo(int index, bool animated);
    void FocusChanged(ButtonExt& button);

    Ref<ScrollView> _list;
    std::vector<Ref<NodeEventCell>> _eventCells;
    int _focusedCellIndex = -1;
    bool _initialized = false;
    std::optional<std::vector<GameState>> _highlightedEvents;
};

MainTab& SubScreenEventsTemplate(Node& root);

} // namespace quillrun
