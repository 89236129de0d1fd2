/*
 * Runs the popup that follows a lost stage: the header is set before it shows, the skull and the
 * sound play once it is in, and the player's choice is passed on once it is gone. That choice
 * waits in _closeResult, which only the replay button changes.
 */
#include "app/UI/Popups/StageDefeatController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Events/EventSculls/ScullsResultStrip.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Popups/StageOutcome.h"
#include "engine/UI/AnimationTriggers.h"
#include "helpers/Feedbacks/SoundController.h"
#include "helpers/Localization/TextLocalizable.h"

namespace quillrun {

bool StageDefeatController::canBeClosedOutside() const {
    return _view.close->state() == ButtonExtState::Normal;
}

void StageDefeatController::WhenCreated() {
    _view.close->OnClick(*this, &StageDefeatController::BtnClosePressed);
    _view.replay->OnClick(*this, &StageDefeatController::BtnReplayPressed);
}

void StageDefeatController::PrepareToShow() {
    DefaultPopupController::PrepareToShow();
    // The data counts stages from zero, so stage 0 is shown as 1.
    _view.header->SetParams(DataManager::Instance().activeStoryStage() + 1);
}

void StageDefeatController::AfterShowAction() {
    _view.skull->SetTrigger("animate2");
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/game_over"));
    if (_view.scullsStrip)
        RankOnceTheStripIsIn(*_view.scullsStrip);
}

void StageDefeatController::AfterHideAction() {
    DefaultPopupController::AfterHideAction();
    // Written on every exit, so a plain close also clears an older true. It is set before the
    // callback, which can already rely on it.
    DataManager::Instance().startActiveStage = _closeResult == Result::Replay;
    ReportResultWindow(result());
    if (_closeAction)
        _closeAction(_closeResult);
}

void StageDefeatController::BtnReplayPressed() {
    _closeResult = Result::Replay;
    Close();
}

} // namespace quillrun
