/*
 * Turns touches and gamepad keys into gestures and sends them to the shield, the run or the
 * tutorial. During the tutorial a swipe step lets just its own gesture through, and touches go off
 * between swipe steps until the callback of the next hand turns them on. The shield button moves
 * into the tutorial's node for its lesson and back to its slot afterwards.
 */
#include "app/UI/Hud/GameHudController.h"

#include "app/Data/DataManager.h"
#include "app/Events/EventSnake/EventSnake.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Shell/TutorialGameplayController.h"
#include "core/Gameplay/GameplayController.h"
#include "engine/Engine.h"
#include "engine/Time/Time.h"
#include "helpers/DeviceInfo/QvDeviceInfo.h"
#include "helpers/Gamepad/GamepadInput.h"

namespace quillrun {

namespace {

/// None for a step that teaches no swipe.
Gesture TaughtSwipe(TutorialStep step) {
    switch (step) {
    case TutorialStep::SwipeRight: return Gesture::SwipeRight;
    case TutorialStep::SwipeUp: return Gesture::SwipeUp;
    case TutorialStep::SwipeLeft: return Gesture::SwipeLeft;
    case TutorialStep::SwipeDown: return Gesture::SwipeDown;
    default: return Gesture::None;
    }
}

} // namespace

void GameHudController::ReadTouches() {
    const DataManager& data = DataManager::Instance();
    Gesture gesture = _gestures.Read(Engine::Local<Input>().touches(), Time::delta(),
                                     {.threshold = QvDeviceInfo::swipeOffsetThreshold(),
                                      .doubleTapEnabled = data.doubleTapEnabled(),
                                      .horizontalOnly = _gameController->playerIsRunning()});
    // Asked after the touches, so a swipe wins over a key pressed in the same frame.
    if (gesture == Gesture::None && GamepadInput::Instance().connected())
        gesture = ReadGamepad();

    if (gesture == Gesture::None)
        return;
    if (gesture == Gesture::DoubleTap)
        TryToActivateShield("double_tap");
    else if (data.tutorialComplete())
        ProcessSwipe(gesture);
    else
        ProcessTutorialGesture(gesture);
}

Gesture GameHudController::ReadGamepad() {
    if (!GamepadInput::GetKeyDown(GamepadKey::B) && !GamepadInput::GetKeyDown(GamepadKey::X))
        return GestureReader::ReadGamepad();
    // Pausing uses up the press, so no gesture reaches the run from it.
    BtnPausePressed();
    return Gesture::None;
}

void GameHudController::ProcessSwipe(Gesture gesture) {
    if (_state == GameState::Snake)
        ShowSnakeTutorial(false);
    _gameController->ProcessGesture(gesture);
    // The gesture is never None here, so a step that teaches no swipe can't match.
    if (gesture == TaughtSwipe(DataManager::Instance().tutorialStep()))
        DoNextTutorStep();
}

void GameHudController::TryToActivateShield(std::string_view activateType) {
    DataManager& data = DataManager::Instance();
    if (!data.tutorialComplete() && data.tutorialStep() != TutorialStep::UseShield)
        return;
    if (!_gameController || !shieldEnabled() || _gameController->IsPowerupActive(PowerupType::Shield))
        return;
    // The shield is activated only if the count could be lowered; otherwise the hero blinks.
    if (data.ChangeShieldsCountBy(-1, {}, true))
        _gameController->ActivatePowerup(PowerupType::Shield, activateType);
    else
        _gameController->BlinkPlayer();
}

void GameHudController::UpdateShieldButton() const {
    const int shields = DataManager::Instance().shieldsCount();
    _view.btnShield->label()->setText(std::to_string(shields));
    _view.btnShield->setAvailable(shields > 0 && !_gameController->IsPowerupActive(PowerupType::Shield));
}

void GameHudController::ProcessTutorial() {
    const DataManager& data = DataManager::Instance();
    if (data.tutorialComplete())
        return;
    if (data.tutorialStep() == TutorialStep::UseShield)
        _view.btnShield->node().SetParent(_view.tutorial->node());
    // Touches come on here in the tutorial, since ShowContent leaves them off until it is
    // complete.
    _view.tutorial->FadeIn([this] { SetTouchesEnabled(true); });
}

void GameHudController::ProcessTutorialGesture(Gesture gesture) {
    // Read once, because ProcessSwipe may advance the step; the checks below must see the step the
    // swipe was made for.
    const TutorialStep step = DataManager::Instance().tutorialStep();
    const Gesture taught = TaughtSwipe(step);
    if (step == TutorialStep::UseShield || (taught != Gesture::None && gesture != taught))
        return;
    ProcessSwipe(gesture);
    // For steps before SwipeDown, touches wait for the callback given to ActivateHand. After
    // SwipeDown they stay on, as the tutorial fades out.
    if (step < TutorialStep::SwipeDown)
        SetTouchesEnabled(false);
}

void GameHudController::DoNextTutorStep() {
    if (!_view.tutorial->visible())
        return;
    DataManager& data = DataManager::Instance();
    const TutorialStep step = data.tutorialStep();
    data.IncrementTutorialStep();
    // Both lessons end by hiding the tutorial; other steps go straight to the next hand.
    if (step == TutorialStep::SwipeDown || step == TutorialStep::UseShield) {
        _view.btnShield->node().SetParent(_view.shieldSlot);
        _view.tutorial->FadeOut();
    } else {
        _view.tutorial->ActivateHand([this] { SetTouchesEnabled(true); });
    }
}

void GameHudController::ShowSnakeTutorial(bool show) const {
    // A player with a best score needs no lesson, and a repeated show or hide is dropped, so
    // ProcessSwipe can call this on each swipe.
    if (EventSnake::bestScore() > 0 || show == _view.tutorial->visible())
        return;
    if (show) {
        _view.tutorial->node().SetActive(true);
        _view.tutorial->ActivateHand();
    } else {
        _view.tutorial->FadeOut();
    }
}

} // namespace quillrun
