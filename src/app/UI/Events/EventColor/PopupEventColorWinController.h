#pragma once

#include "app/UI/Popups/DefaultPopupController.h"

namespace quillrun {

class ButtonExt;
class Image;
class StarsEffectController;
class TextLocalizable;

/// Shown after a won colour stage: the picture it uncovered, in the stage's colours. Its frame springs out
/// over the dimmed screen and the picture fades in within it, while the cheer comes in from one side and
/// Continue from the other; leaving it returns to the colour quest's screen.
class PopupEventColorWinController final : public DefaultPopupController {
public:
    struct View {
        Ref<TextLocalizable> header;
        Ref<Image> image;
        Ref<StarsEffectController> starsEffect;
        Ref<ButtonExt> next;
        /// Above and below the picture; they come in from the two sides.
        Ref<Node> headerBlock;
        Ref<Node> hintBlock;
    };

    PopupEventColorWinController(const PopupFrame& frame, View view)
        : DefaultPopupController(frame), _view(view) {}

private:
    std::string popupId() const override { return "event_color_win"; }
    std::string result() const override { return "close"; }

    void WhenCreated() override;
    void PrepareToShow() override;
    void Show() override;
    void Hide() override;
    void AfterHideAction() override;

    void Enter();
    Routine Leave();
    /// Past the resting place by a little, and then on to `to`.
    Tween SlideX(Node& block, float overshoot, float to, float seconds);

    View _view;
};

PopupEventColorWinController& PopupEventColorWinTemplate(Node& root);

} // namespace quillrun
