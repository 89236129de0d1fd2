#pragma once

#include "app/UI/Popups/PopupResults.h"
#include "app/UI/Popups/SparklingPopupController.h"
#include "app/UI/Popups/StarSlots.h"
#include "engine/Render/Sprite.h"

namespace quillrun {

class ESFooterController;

class AnimationTriggers;
class ButtonExt;
class ProgressBar;
class TextLocalizable;

/// Celebrates a won story stage: the stars fly in, the bar of dots fills, and its prize is presented. The run
/// has been credited already, so this only shows it, and then chooses the stage that follows.
class StageResultsController final : public SparklingPopupController {
public:
    using Result = StageResultsResult;
    using Callback = std::function<void(Result)>;

    struct View {
        /// The skulls league's places around the player, while the league runs; may be null.
        Ref<ESFooterController> scullsStrip;
        Ref<StarsEffectController> sparkles;
        Ref<TextLocalizable> header;
        Ref<ButtonExt> close;
        StarSlots stars;
        /// Jumps for joy at every star.
        Ref<AnimationTriggers> hero;
        Ref<Node> dotsBlock;
        Ref<ProgressBar> dotsBar;
        Ref<Image> dotsPrize;
        /// By AllDotsRewardType.
        std::array<Sprite, 4> prizeSprites;
        Ref<ButtonExt> replay;
        /// Alone in a slot, since the tutorial lifts it.
        Ref<ButtonExt> next;
    };

    StageResultsController(const PopupFrame& frame, View view, Callback callback)
        : SparklingPopupController(frame, view.sparkles), _view(view), _closeAction(std::move(callback)) {}

private:
    bool canBeClosedOutside() const override;
    std::string popupId() const override { return "stage_results"; }
    std::string result() const override;

    void WhenCreated() override;
    void WhenDisabled() override { StopDotsSound(); }
    void PrepareToShow() override;
    void AfterShowAction() override;
    void PrepareToHide() override;
    void Hide() override;
    void AfterHideAction() override;

    void BtnNextPressed();
    void BtnReplayPressed();

    Routine PresentResults();
    Routine FlyStarsIn();
    Routine FillDotsBar();
    void ShowDots(float share);
    void FinishDotsBar();
    void StopDotsSound();
    static Ref<Node> OpenDotsPrize();
    void OfferButtons();
    void setButtonsAvailable(bool available);

    View _view;
    Callback _closeAction;
    Result _closeResult = Result::Close;
    Job _presentation;
    bool _dotsSounding = false;
};

StageResultsController& StageResultsTemplate(Node& root, StageResultsController::Callback callback);

} // namespace quillrun
