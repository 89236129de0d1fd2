#include "app/UI/Shell/GameStateController.h"

#include "app/UI/Shell/AwaitsScreen.h"

namespace quillrun {

void GameStateController::ShowPopupPause(Reason reason, std::function<void(PauseResult)> callback) {
    AwaitsScreen("Pause", reason, std::move(callback));
}

void GameStateController::ShowConfirmExit(Reason reason, std::function<void(ConfirmExitResult)> callback) {
    AwaitsScreen("ConfirmExit", reason, std::move(callback));
}

void GameStateController::ShowSaveGame(Reason reason,
                                       std::function<void(SaveGameResult, ReviveType)> callback) {
    AwaitsScreen("SaveGame", reason, std::move(callback));
}

void GameStateController::ShowGameOver(Reason reason, Action callback) {
    AwaitsScreen("GameOver", reason, std::move(callback));
}

} // namespace quillrun
