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

    SubScreenPowerupsController(ScrollView& list, CellTemplate cell) : _list(list), _cell(cell) {}

    void Initialize() override;
    void SelectNextHighlightedCell() override;
    const std::vector<Ref<CellPowerupUpgrade>>& cells() const { return _cells; }

private:
    void WhenEnabled() override;
    void Focus(PowerupType type, float seconds);
    void FocusChanged(ButtonExt& button);

    Ref<ScrollView> _list;
    CellTemplate _cell;
    std::vector<Ref<CellPowerupUpgrade>> _cells;
    std::deque<PowerupType> _highlightedCells;
};

MainTab& SubScreenPowerupsTemplate(Node& root);

} // namespace quillrun
