#pragma once

#include "app/UI/Popups/DefaultPopupController.h"

namespace quillrun {

class AnimationTriggers;

/// The last word on a lost run. It takes no input, and goes by itself.
class GameOverController final : public DefaultPopupController {
public:
    GameOverController(const PopupFrame& frame, Ref<AnimationTriggers> skull, Action closeAction)
        : DefaultPopupController(frame), _animationSkull(skull), _closeAction(std::move(closeAction)) {}

private:
    std::string popupId() const override { return "gameOver"; }
    bool canBeClosedOutside() const override { return false; }
    float hideAnimationDelay() const override { return 1; }

    void AfterShowAction() override { Close(); }
    void Hide() override;
    void AfterHideAction() override;

    Ref<AnimationTriggers> _animationSkull;
    Action _closeAction;
};

GameOverController& GameOverTemplate(Node& root, Action closeAction);

} // namespace quillrun
