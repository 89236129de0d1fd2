/*
 * Opens the popups of a run, for pausing, leaving, saving and game over, and moves the caller's
 * callback into each, so that the player's answer comes back through it and not as a return value.
 */
#include "app/UI/Shell/GameStateController.h"

#include "app/UI/Hud/ConfirmExitController.h"
#include "app/UI/Hud/GameOverController.h"
#include "app/UI/Hud/PauseController.h"
#include "app/UI/Hud/SaveGameController.h"

namespace quillrun {

void GameStateController::ShowPopupPause(Reason reason, std::function<void(PauseResult)> callback) {
    InstantiatePopup(PauseTemplate, reason, std::move(callback));
}

void GameStateController::ShowConfirmExit(Reason reason, std::function<void(ConfirmExitResult)> callback) {
    InstantiatePopup(ConfirmExitTemplate, reason, std::move(callback));
}

// The answer has two parts here, the result and the ReviveType, and the callback must take both.
void GameStateController::ShowSaveGame(Reason reason,
                                       std::function<void(SaveGameResult, ReviveType)> callback) {
    InstantiatePopup(SaveGameTemplate, reason, std::move(callback));
}

void GameStateController::ShowGameOver(Reason reason, Action callback) {
    InstantiatePopup(GameOverTemplate, reason, std::move(callback));
}

} // namespace quillrun
