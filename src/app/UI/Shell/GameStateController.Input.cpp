/*
 * Turns the back button, the gamepad, app pauses and debug taps into shell actions. ProcessInput
 * is the gate: it drops input while touches are blocked or a transition or tutorial fade runs, and
 * then passes it to the back and gamepad handlers. Both handlers deal with an open popup before
 * the screen under it. Pausing from the system or the back button goes through PauseGame, which
 * needs a run HUD and no overlay, so a second pause popup is not stacked.
 */
#include "app/UI/Shell/GameStateController.h"

#include "app/UI/CheatMenu/UICheatMenuController.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/GameScreen.h"
#include "app/UI/Shell/IRunHud.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "helpers/DeviceInfo/QvDeviceInfo.h"
#include "helpers/Gamepad/GamepadInput.h"

namespace quillrun {
namespace {

/// The cheat menu opens at this many quick presses above this share of the screen's height.
constexpr int DebugPresses = 3;
constexpr float DebugPressGapSeconds = 0.3f;
constexpr float DebugZoneBottom = 0.8f;

} // namespace

void GameStateController::WhenAppPauses(bool paused) {
    // Coming back to the app does nothing here, so a run paused this way stays paused until the
    // player resumes it.
    if (paused)
        PauseGame("application_paused");
}

void GameStateController::ProcessInput() {
    // Whatever keeps fingers from the screen keeps the keys from it too.
    if (!touchesEnabled() || inTransition() || _fadingTutorialOverlay)
        return;
    if (_tutorialOverlay) {
        if (GamepadInput::GetKeyDown(GamepadKey::A)) {
            // The focus is searched anew just before the press, so that A reaches a button of the
            // overlay and not one focused earlier. All other keys are ignored while the overlay is
            // up.
            UpdateActiveButton(false);
            ProcessNavigationAction(UINavigationAction::Activate);
        }
        return;
    }
    if (Engine::Local<Input>().backPressed())
        ProcessBackButtonPressed();
    if (GamepadInput::Instance().connected())
        ProcessGamepadInput();
}

void GameStateController::ProcessBackButtonPressed() {
    // The order matters: an overlay over a run is closed first, and only a bare run is paused.
    if (hasScreenOverlay())
        CloseTopPopup();
    else if (_gameState == GameState::Logo || _gameState == GameState::MainMenu)
        QvDeviceInfo::MinimizeApp();
    else if (IsRunState(_gameState))
        PauseGame("hardware_back_pressed");
    else if (touchesEnabled() && _activeScreen && _activeScreen->canBeClosed())
        ChangeGameState(GameState::MainMenu, "back_pressed");
}

void GameStateController::PauseGame(Reason reason) {
    if (IRunHud* hud = runHud(); hud && !hasScreenOverlay())
        hud->ShowPopupPause(reason);
}

/// Null also while the fade into a run still shows the screen before it.
IRunHud* GameStateController::runHud() const {
    // The cast also gives null when the active screen is not a run HUD, so callers must test the
    // result.
    return IsRunState(_gameState) ? dynamic_cast<IRunHud*>(_activeScreen.get()) : nullptr;
}

void GameStateController::ProcessGamepadInput() {
    if (GamepadInput::GetKeyDown(GamepadKey::B) || GamepadInput::GetKeyDown(GamepadKey::X) ||
        Engine::Local<Input>().GetKeyDown(Key::B)) {
        CloseTopPopup();
        return;
    }
    const UINavigationAction action = _navigation.Read();
    if (action == UINavigationAction::Undefined)
        return;
    // In a bare run the directions are left alone and only Pause is acted on; menus and popups
    // take every action as navigation.
    if (!IsRunState(_gameState) || hasScreenOverlay())
        ProcessNavigationAction(action);
    else if (IRunHud* hud = runHud(); hud && action == UINavigationAction::Pause)
        hud->BtnPausePressed();
}

void GameStateController::ProcessDebugInput() {
    const Input& input = Engine::Local<Input>();
    // On a screen 2000 high, only presses above 1600 count. A press lower down returns here and
    // neither adds to the count nor resets it.
    if (_cheatMenu || !input.pointerPressed() ||
        input.pointerPosition().y <= DebugZoneBottom * QvDeviceInfo::screenSize().y)
        return;
    const double now = Time::unscaledNow();
    // The gap is measured from the previous counted press, not the first: presses at 0, 0.25 and
    // 0.5 seconds count 1, 2, 3 and open the menu, while one at 0.9 would start again at 1.
    _debugPresses = now - std::exchange(_debugPressTime, now) <= DebugPressGapSeconds ? _debugPresses + 1 : 1;
    if (_debugPresses == DebugPresses)
        _cheatMenu = Build(UICheatMenuTemplate).node();
}

} // namespace quillrun
