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

    /// Cells are drawn only while their middles lie between the two markers.
    SubScreenMasksController(ScrollView& list, CellTemplate cell, Node& markerLeft, Node& markerRight)
        : _list(list), _cell(cell), _markerLeft(markerLeft), _markerRight(markerRight) {}

    void Initialize() override;
    void SelectNextHighlightedCell() override;
    const std::vector<Ref<CellMaskUpgrade>>& cells() const { return _cells; }

private:
    void WhenEnabled() override;
    void EveryFrame() override { CullCells(); }
    void CullCells() const;
    void FollowLanguage();
    void RefillHighlights();
    CellMaskUpgrade* FindCell(int maskId) const;
    void Focus(int maskId, float seconds);
    void FocusChanged(ButtonExt& button);

    Ref<ScrollView> _list;
    CellTemplate _cell;
    Ref<Node> _markerLeft;
    Ref<Node> _markerRight;
    std::vector<Ref<CellMaskUpgrade>> _cells;
    std::deque<int> _highlightedCells;
};

MainTab& SubScreenMasksTemplate(Node& root);

} // namespace quillrun
