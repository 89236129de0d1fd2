#pragma once

#include "app/UI/Main/MainTab.h"
#include "engine/UI/ScrollView.h"

#include <deque>

namespace quillrun {

class ButtonExt;
class CellMaskUpgrade;

/// The masks tab: a strip of every mask in two rows, which opens on the first mask that is new for the
/// player and steps on to the next on each further press of its tab.
class SubScreenMasksController final : public MainTab {
public:
    using CellTemplate = CellMaskUpgrade& (*)(Node& parent);

    SubScreenMasksController(ScrollView& list, CellTemplate cell) : _list(list), _cell(cell) {}

    void Initialize() override;
    void SelectNextHighlightedCell() override;
    const std::vector<Ref<CellMaskUpgrade>>& cells() const { return _cells; }

private:
    void WhenEnabled() override;
    void FollowLanguage();
    void RefillHighlights();
    CellMaskUpgrade* FindCell(int maskId) const;
    void Focus(int maskId, float seconds);
    void FocusChanged(ButtonExt& button);

    Ref<ScrollView> _list;
    CellTemplate _cell;
    std::vector<Ref<CellMaskUpgrade>> _cells;
    std::deque<int> _highlightedCells;
};

MainTab& SubScreenMasksTemplate(Node& root);

} // namespace quillrun
