#pragma once

#include "app/UI/Popups/DefaultPopupController.h"

namespace quillrun {

class ButtonExt;
class Image;
class StarsEffectController;
class TextLocalizable;

/// Shown after a won colour stage: the picture it uncovered, in the stage's colours. Leaving it returns to
/// the colour quest's screen.
class PopupEventColorWinController final : public DefaultPopupController {
public:
    struct View {
        Ref<TextLocalizable> header;
        Ref<Image> image;
        Ref<StarsEffectController> starsEffect;
        Ref<ButtonExt> next;
    };

    PopupEventColorWinController(const PopupFrame& frame, View view)
        : DefaultPopupController(frame), _view(view) {}

private:
    std::string popupId() const override { return "event_color_win"; }
    std::string result() const override { return "close"; }

    void WhenCreated() override;
    void PrepareToShow() override;
    void AfterShowAction() override;
    void PrepareToHide() override;
    void AfterHideAction() override;

    View _view;
};

PopupEventColorWinController& PopupEventColorWinTemplate(Node& root);

} // namespace quillrun
