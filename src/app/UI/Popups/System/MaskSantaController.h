#pragma once

#include "app/UI/Popups/DefaultPopupController.h"

namespace quillrun {

class ButtonExt;
class TextLocalizable;
class UIMaskController;
struct MaskData;

/// Offers the holiday mask in December, to wear at once. Its snow of stars runs by itself.
class MaskSantaController final : public DefaultPopupController {
public:
    struct View {
        Ref<TextLocalizable> header;
        Ref<UIMaskController> maskIcon;
        Ref<ButtonExt> select;
        Ref<ButtonExt> close;
    };

    MaskSantaController(const PopupFrame& frame, View view, int maskId)
        : DefaultPopupController(frame), _view(view), _maskId(maskId) {}

private:
    std::string popupId() const override { return "mask_santa"; }
    std::string result() const override { return "close"; }

    void WhenCreated() override;
    void PrepareToShow() override;

    void BtnSelectPressed();
    void UpdateContent();

    View _view;
    int _maskId;
};

MaskSantaController& MaskSantaTemplate(Node& root, int maskId);

} // namespace quillrun
