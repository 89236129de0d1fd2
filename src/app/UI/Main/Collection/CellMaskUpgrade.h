#pragma once

#include "app/UI/Kit/Widget.h"

namespace quillrun {

class ButtonExt;
class Image;
class StarsEffectController;
class TextLocalizable;
class UIMaskController;
class UpgradeBlock;

/// A mask of the masks tab: the hero, its level, and its cards or its upgrade. A press on the cell opens the
/// mask's info.
class CellMaskUpgrade final : public Component {
public:
    struct View {
        Ref<ButtonExt> button;
        Ref<Image> background;
        Ref<UIMaskController> mask;
        Ref<TextLocalizable> header;
        Ref<TextLocalizable> level;
        Ref<UpgradeBlock> upgrade;
        Ref<StarsEffectController> stars;
    };

    explicit CellMaskUpgrade(View view) : _view(view) {}

    /// The cell draws itself once its content is first shown.
    void Initialize(int maskId);
    void UpdateContent();
    /// Hides or shows what the cell draws; a cell that comes into view draws itself anew.
    void SetContentVisible(bool visible);
    int maskId() const { return _maskId; }
    ButtonExt& button() const { return *_view.button; }
    ButtonExt& upgradeButton() const;

    /// Pays for the next level of a mask and plays its pulse; false when it was not ready or not paid for.
    static bool Upgrade(int maskId, Component& owner, Node& icon, StarsEffectController& stars);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void BtnUpgradePressed();

    View _view;
    int _maskId = 0;
    bool _initialized = false;
};

CellMaskUpgrade& CellMaskUpgradeTemplate(Node& parent);

} // namespace quillrun
