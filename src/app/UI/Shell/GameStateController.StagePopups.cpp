#include "app/UI/Shell/GameStateController.h"

#include "app/UI/Shell/AwaitsScreen.h"

namespace quillrun {

Ref<Node> GameStateController::ShowStageInfo(Reason reason) {
    return AwaitsScreen("StageInfo", reason);
}

void GameStateController::ShowEnergyRefill(Reason reason) {
    AwaitsScreen("EnergyRefill", reason);
}

Ref<Node> GameStateController::ShowStartChallengePopup(Reason reason, ChallengeType type) {
    return AwaitsScreen("StartChallengePopup", reason, type);
}

void GameStateController::ShowStageResults(std::function<void(StageResultsResult)> callback) {
    AwaitsScreen("StageResults", "stage_complete", std::move(callback));
}

void GameStateController::ShowStageDefeat(Reason reason, std::function<void(StageDefeatResult)> callback) {
    AwaitsScreen("StageDefeat", reason, std::move(callback));
}

Ref<Node> GameStateController::ShowNewLevel(Reason reason) {
    return AwaitsScreen("NewLevel", reason);
}

} // namespace quillrun
