#pragma once

#include "app/UI/Main/MainTab.h"
#include "core/Powerups/PowerupType.h"
#include "engine/UI/ScrollView.h"

#include <deque>

namespace quillrun {

class ButtonExt;
class CellPowerupUpgrade;

/// The powerups tab: a row of every powerup, which opens on the first that can be upgraded and steps on to
/// the next on each further press of its tab.
class SubScreenPowerupsController final : public MainTab {
public:
    using CellTemplate = CellPowerupUpgrade& (*)(Node& parent);

    /// A cell's content is shown only while its middle lies between the two markers.
    SubScreenPowerupsController(ScrollView& list, CellTemplate cell, Node& markerLeft, Node& markerRight)
        : _list(list), _cell(cell), _markerLeft(markerLeft), _markerRight(markerRight) {}

    void Initialize() override;
    void SelectNextHighlightedCell() override;
    const std::vector<Ref<CellPowerupUpgrade>>& cells() const { return _cells; }

private:
    void WhenEnabled() override;
    void EveryFrame() override { CullCells(); }
    void FollowLanguage();
    void CullCells() const;
    void Focus(PowerupType type, float seconds);
    void FocusChanged(ButtonExt& button);

    Ref<ScrollView> _list;
    CellTemplate _cell;
    Ref<Node> _markerLeft;
    Ref<Node> _markerRight;
    std::vector<Ref<CellPowerupUpgrade>> _cells;
    std::deque<PowerupType> _highlightedCells;
};

MainTab& SubScreenPowerupsTemplate(Node& root);

} // namespace quillrun
