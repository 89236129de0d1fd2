/*
 * Ends a lost run without input: the popup closes itself once shown, Hide starts the skull and the
 * sound, and AfterHideAction reports an arcade result before it runs the close action.
 */
#include "app/UI/Hud/GameOverController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Hud/RunDescription.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/UI/AnimationTriggers.h"
#include "helpers/Feedbacks/SoundController.h"
#include "helpers/FirebaseAnalytics/FirebaseVocabulary.h"

namespace quillrun {

namespace {

void ReportArcadeResult() {
    DataManager& data = DataManager::Instance();
    AnalyticsParameters parameters = DescribeRun(data.lastGameplayData());
    parameters.insert(parameters.end(),
                      {{FirebaseParameters::result, LowerCaseName(data.lastGameplayData().result)},
                       {FirebaseParameters::is_chest_open, false},
                       {FirebaseParameters::action, "close"},
                       {FirebaseParameters::arcade_record, data.bestScore()}});
    data.LogFirebaseEvent(FirebaseEvent::result_window, parameters);
}

} // namespace

void GameOverController::Hide() {
    // Started before the base class hides the popup, so that both play during the delay of 1 set
    // by hideAnimationDelay.
    _animationSkull->SetTrigger("animate");
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/game_over"));
    DefaultPopupController::Hide();
}

void GameOverController::AfterHideAction() {
    DefaultPopupController::AfterHideAction();
    if (GameStateController::Instance().gameState() == GameState::Arcade)
        ReportArcadeResult();
    // Comes last, since the callback may lead out of the run, while the report above still needs
    // the present state.
    _closeAction();
}

} // namespace quillrun
