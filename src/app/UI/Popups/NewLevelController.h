#pragma once

#include "app/UI/Popups/SparklingPopupController.h"

namespace quillrun {

class ButtonExt;
class TextLocalizable;

/// Announces the level that the player's bar has just reached, which is also the new score multiplier.
class NewLevelController final : public SparklingPopupController {
public:
    struct View {
        Ref<StarsEffectController> sparkles;
        Ref<TextLocalizable> level;
        Ref<TextLocalizable> reward;
        Ref<ButtonExt> close;
    };

    NewLevelController(const PopupFrame& frame, View view)
        : SparklingPopupController(frame, view.sparkles), _view(view) {}

private:
    float showAnimationDelay() const override { return 0.6f; }
    std::string popupId() const override { return "new_level"; }
    std::string result() const override { return "close"; }

    void WhenCreated() override;
    void PrepareToShow() override;
    void Show() override;

    View _view;
};

NewLevelController& NewLevelTemplate(Node& root);

} // namespace quillrun
