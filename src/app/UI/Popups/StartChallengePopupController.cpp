/*
 * Gives the popup the texts of its challenge type and moves the game to the arcade when play was
 * pressed. The press only records the choice in _closeAction and closes; AfterHideAction reads it
 * once the popup is gone. The close icon starts out transparent and fades out again as hiding
 * begins.
 */
#include "app/UI/Popups/StartChallengePopupController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/UI/Image.h"
#include "helpers/Localization/TextLocalizable.h"

namespace quillrun {
namespace {

constexpr int ArcadeTab = 3;
constexpr float CloseFadeSeconds = 0.2f;

} // namespace

void StartChallengePopupController::WhenCreated() {
    _view.close->OnClick(*this, &StartChallengePopupController::BtnClosePressed);
    _view.play->OnClick(*this, &StartChallengePopupController::BtnPlayPressed);
}

void StartChallengePopupController::PrepareToShow() {
    _view.close->icon()->setAlpha(0);
    // Distance leads to "challenge.distance.header"; any other type takes the high score texts.
    const std::string keys =
        _type == ChallengeType::Distance ? "challenge.distance." : "challenge.highscore.";
    _view.header->setLocalizableKey(keys + "header");
    _view.description->setLocalizableKey(keys + "description");
    SparklingPopupController::PrepareToShow();
}

void StartChallengePopupController::Hide() {
    FadeCloseIcon(0);
    SparklingPopupController::Hide();
}

void StartChallengePopupController::AfterHideAction() {
    SparklingPopupController::AfterHideAction();
    if (_closeAction != CloseAction::Play)
        return;
    // Stored before the state changes, so code run by that change already finds the new tab.
    DataManager::Instance().activeTab = ArcadeTab;
    GameStateController::Instance().ChangeGameState(GameState::Arcade, ChangeScreenAnimation::CrossFade);
}

void StartChallengePopupController::BtnPlayPressed() {
    _closeAction = CloseAction::Play;
    Close();
}

void StartChallengePopupController::FadeCloseIcon(float alpha) {
    // Hiding during the fade-in would otherwise leave two tweens writing the same alpha.
    KillTweensOf(_view.close->icon());
    Animate(_view.close->icon()).Fade(alpha, CloseFadeSeconds);
}

} // namespace quillrun
