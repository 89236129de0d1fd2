/*
 * Describes the popup of a lost stage: the controls it drives, gathered in a View, and the choice
 * it gives back. The template builds those controls first and then the controller, which keeps the
 * callback until the popup has hidden.
 */
#pragma once

#include "app/UI/Popups/DefaultPopupController.h"
#include "app/UI/Popups/PopupResults.h"

namespace quillrun {

class ESFooterController;

class AnimationTriggers;
class ButtonExt;
class TextLocalizable;

/// Follows a lost story stage, and offers another try.
class StageDefeatController final : public DefaultPopupController {
public:
    using Result = StageDefeatResult;
    using Callback = std::function<void(Result)>;

    struct View {
        /// The skulls league's places around the player, while the league runs; may be null.
        Ref<ESFooterController> scullsStrip;
        Ref<TextLocalizable> header;
        Ref<ButtonExt> close;
        // Must have a trigger named "animate2", which is fired by that name once the popup is
        // shown.
        Ref<AnimationTriggers> skull;
        Ref<ButtonExt> replay;
    };

    StageDefeatController(const PopupFrame& frame, View view, Callback callback)
        : DefaultPopupController(frame), _view(view), _closeAction(std::move(callback)) {}

private:
    // Touches outside the panel close the popup only while the close button is in its Normal
    // state.
    bool canBeClosedOutside() const override;
    std::string popupId() const override { return "stage_failed"; }
    std::string result() const override { return _closeResult == Result::Replay ? "replay" : "close"; }

    void WhenCreated() override;
    void PrepareToShow() override;
    void AfterShowAction() override;
    void AfterHideAction() override;

    void BtnReplayPressed();

    View _view;
    // May be empty; it is tested before the call.
    Callback _closeAction;
    // Stands for every way out except the replay button.
    Result _closeResult = Result::Close;
};

StageDefeatController& StageDefeatTemplate(Node& root, StageDefeatController::Callback callback);

} // namespace quillrun
