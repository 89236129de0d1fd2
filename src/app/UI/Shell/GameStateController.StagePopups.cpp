/*
 * Opens the popups around stages, challenges, energy and levels, each through InstantiatePopup,
 * which receives the reason first and then whatever that popup needs.
 */
#include "app/UI/Shell/GameStateController.h"

#include "app/UI/Popups/EnergyRefillController.h"
#include "app/UI/Popups/NewLevelController.h"
#include "app/UI/Popups/StageDefeatController.h"
#include "app/UI/Popups/StageInfoController.h"
#include "app/UI/Popups/StageResultsController.h"
#include "app/UI/Popups/StartChallengePopupController.h"

namespace quillrun {

Ref<Node> GameStateController::ShowStageInfo(Reason reason) {
    return InstantiatePopup(StageInfoTemplate, reason);
}

void GameStateController::ShowEnergyRefill(Reason reason) {
    InstantiatePopup(EnergyRefillTemplate, reason);
}

// Returns the popup so that the caller can follow it, unlike the methods below that report through
// a callback.
Ref<Node> GameStateController::ShowStartChallengePopup(Reason reason, ChallengeType type) {
    return InstantiatePopup(StartChallengePopupTemplate, reason, type);
}

// The reason is fixed, since these results have a single occasion; a defeat takes its reason from
// the caller.
void GameStateController::ShowStageResults(std::function<void(StageResultsResult)> callback) {
    InstantiatePopup(StageResultsTemplate, "stage_complete", std::move(callback));
}

void GameStateController::ShowStageDefeat(Reason reason, std::function<void(StageDefeatResult)> callback) {
    InstantiatePopup(StageDefeatTemplate, reason, std::move(callback));
}

Ref<Node> GameStateController::ShowNewLevel(Reason reason) {
    return InstantiatePopup(NewLevelTemplate, reason);
}

} // namespace quillrun
