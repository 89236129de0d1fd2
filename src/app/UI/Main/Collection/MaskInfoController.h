#pragma once

#include "app/UI/Popups/DefaultPopupController.h"

namespace quillrun {

class ButtonExt;
class StarsEffectController;
class TextLocalizable;
class UIMaskController;
class UpgradeBlock;

/// One feature of a mask in its info: what it does, where, and its value now and after the next level.
class MaskFeatureBlock final : public Component {
public:
    struct View {
        Ref<TextLocalizable> header;
        Ref<TextLocalizable> description;
        Ref<TextLocalizable> current;
        Ref<Node> arrow;
        Ref<TextLocalizable> next;
    };

    explicit MaskFeatureBlock(View view) : _view(view) {}

    void Activate(std::string_view headerKey, std::string_view descriptionKey);
    /// An empty text hides its part.
    void UpdateValues(std::string_view current, std::string_view next);

private:
    View _view;
};

/// A mask up close: its features with their values, its cards or its upgrade, and the button that wears it.
class MaskInfoController final : public DefaultPopupController {
public:
    struct View {
        Ref<TextLocalizable> header;
        Ref<ButtonExt> close;
        Ref<UIMaskController> mask;
        Ref<TextLocalizable> level;
        Ref<Node> features;
        Ref<UpgradeBlock> upgrade;
        Ref<ButtonExt> select;
        Ref<StarsEffectController> stars;
        MaskFeatureBlock& (*feature)(Node& parent) = nullptr;
    };

    MaskInfoController(const PopupFrame& frame, View view, int maskId);

    int maskId() const { return _maskId; }

private:
    std::string popupId() const override { return "mask_info"; }
    std::string result() const override { return "close"; }

    void WhenCreated() override;
    void PrepareToShow() override;
    void UpdateContent();
    void BtnUpgradePressed();
    void BtnSelectPressed();

    View _view;
    int _maskId;
    std::vector<Ref<MaskFeatureBlock>> _maskFeatureBlocks;
};

MaskInfoController& MaskInfoTemplate(Node& root, int maskId);

} // namespace quillrun
