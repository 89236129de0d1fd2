#pragma once

#include "app/UI/Kit/Widget.h"
#include "engine/Render/Sprite.h"

namespace quillrun {

class Image;
struct PopupFrame;
class SlidingBlock;
class TextLocalizable;

/// One place of the skulls league's result strip: the participant's icon over the place number, framed when
/// it is the player's.
class ESFooterCell final : public Component {
public:
    static constexpr float Width = 24;

    struct View {
        Ref<Node> border;
        Ref<Image> icon;
        Ref<TextLocalizable> place;
    };

    explicit ESFooterCell(View view) : _view(std::move(view)) {}

    void UpdateContent(bool isPlayer, const Sprite& icon, Color color, int place);
    bool isPlayer() const;
    int placeValue() const { return _placeValue; }
    void setPlaceValue(int place);

private:
    View _view;
    int _placeValue = 0;
};

/// The strip of places around the player at the foot of a stage's result, while the skulls league runs. Once
/// its popup is in, the player's icon slides up to its new place, passing each rival with a tick.
class ESFooterController final : public Component {
public:
    /// Five places show, the player's two from the start of the window.
    static constexpr int VisiblePlaces = 5;
    static constexpr float PlayerOffset = 48;

    struct View {
        Ref<Node> content;
        std::function<ESFooterCell&(Node& content)> addCell;
    };

    explicit ESFooterController(View view) : _view(std::move(view)) {}

    /// The league runs and the player has come far enough to take part.
    static bool Shown();
    /// The run's skulls join the shown score, and the player's icon climbs to its place.
    void AnimatePlayerPosition();
    float CalculateCellPositionX(int index) const;

    const std::vector<Ref<ESFooterCell>>& cells() const { return _cells; }
    bool animating() const { return _playerCellIsAnimating; }

private:
    void WhenCreated() override;
    void EveryFrame() override;
    void Overtake();
    float ContentTarget() const;

    View _view;
    std::vector<Ref<ESFooterCell>> _cells;
    Ref<ESFooterCell> _playerCell;
    bool _playerCellIsAnimating = false;
    int _playerIndex = 0;
    bool _isRtl = false;
    float _lastCellPosition = 0;
    float _soundTickPitch = 0;
    float _soundTickCooldown = 0;
};

/// The strip alone, in a window five places wide.
Widget<ESFooterController> AddScullsResultStrip(Node& parent);
/// While the league runs, a block along the bottom of a popup's content that holds the strip and waits
/// below the screen; the popup slides it along, and its panel stands higher to leave the strip room. Null,
/// and no strip, otherwise.
Ref<SlidingBlock> AddScullsStripBlock(const PopupFrame& frame, Ref<ESFooterController>& strip);

} // namespace quillrun
