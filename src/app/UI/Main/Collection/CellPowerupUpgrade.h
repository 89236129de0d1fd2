#pragma once

#include "app/UI/Kit/Widget.h"
#include "core/Powerups/PowerupType.h"

namespace quillrun {

class ButtonExt;
class Image;
class StarsEffectController;
class TextLocalizable;
class UpgradeBlock;

/// A powerup of the powerups tab: what it does, how long it lasts now and after the next level, and its cards
/// or its upgrade. A press on the cell presses the upgrade when it is offered.
class CellPowerupUpgrade final : public Component {
public:
    struct View {
        Ref<ButtonExt> button;
        Ref<Image> icon;
        Ref<TextLocalizable> header;
        Ref<TextLocalizable> description;
        Ref<TextLocalizable> level;
        Ref<TextLocalizable> current;
        Ref<Node> arrow;
        Ref<TextLocalizable> next;
        Ref<UpgradeBlock> upgrade;
        Ref<StarsEffectController> stars;
    };

    explicit CellPowerupUpgrade(View view) : _view(view) {}

    void Initialize(PowerupType type);
    void UpdateContent();
    PowerupType powerupType() const { return _type; }
    ButtonExt& button() const { return *_view.button; }
    ButtonExt& upgradeButton() const;
    /// All that the cell draws on its frame.
    Node& content() const;
    /// With one decimal, also for whole values.
    static std::string EffectText(float seconds);

private:
    void WhenCreated() override;
    void BtnCellPressed();
    void BtnUpgradePressed();

    View _view;
    PowerupType _type = PowerupType::Shield;
    bool _initialized = false;
};

CellPowerupUpgrade& CellPowerupUpgradeTemplate(Node& parent);

} // namespace quillrun
