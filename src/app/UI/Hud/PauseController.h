/*
 * Declares the pause popup, which turns button presses into one PauseResult and passes it to a
 * callback. Its overrides plug into the steps of DefaultPopupController, and its state is the
 * widgets, the callback and the result chosen so far.
 */
#pragma once

#include "app/UI/Popups/DefaultPopupController.h"
#include "app/UI/Popups/PopupResults.h"

namespace quillrun {

class ButtonExt;
class TextLocalizable;
class ToggleButton;

/// The popup over a paused run: the switches that matter in play, and the ways on and out.
class PauseController final : public DefaultPopupController {
public:
    using Result = PauseResult;
    using Callback = std::function<void(Result)>;

    // WhenCreated and PrepareToShow use these widgets without checking them, so all must be set
    // before the controller is added.
    struct View {
        Ref<TextLocalizable> header;
        Ref<ToggleButton> music;
        Ref<ToggleButton> sound;
        Ref<ToggleButton> haptic;
        Ref<ToggleButton> doubleTap;
        Ref<ButtonExt> exit;
        Ref<ButtonExt> replay;
        Ref<ButtonExt> resume;
    };

    PauseController(const PopupFrame& frame, View view, Callback closeAction)
        : DefaultPopupController(frame), _view(view), _closeAction(std::move(closeAction)) {}

private:
    std::string popupId() const override { return "pause"; }
    std::string result() const override;
    std::string interstitialBeforeShow() const override;
    std::string interstitialAfterHide() const override;

    void WhenCreated() override;
    void PrepareToShow() override;
    void AfterHideAction() override;

    void BtnMusicPressed();
    void BtnSoundPressed();
    void BtnHapticPressed();
    void BtnDoubleTapPressed();
    void BtnExitPressed() { CloseWith(Result::Exit); }
    void BtnReplayPressed() { CloseWith(Result::Restart); }
    void CloseWith(Result result);
    void UpdateSwitches() const;

    View _view;
    // Called unchecked after hiding, so it must hold a target.
    Callback _closeAction;
    // Starts as Resume, so that a close which names no result lets the run go on.
    Result _closeResult = Result::Resume;
};

PauseController& PauseTemplate(Node& root, PauseController::Callback closeAction);

} // namespace quillrun
