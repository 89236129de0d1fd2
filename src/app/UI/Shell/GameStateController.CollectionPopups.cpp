/*
 * Opens the missions and mask popups through InstantiatePopup, which takes the template, the
 * reason and whatever else the template needs, such as the mask's id.
 */
#include "app/UI/Shell/GameStateController.h"

#include "app/UI/Main/Collection/MaskInfoController.h"
#include "app/UI/Main/Missions/PopupMissionsController.h"

namespace quillrun {

Ref<Node> GameStateController::ShowMissions(Reason reason) {
    return InstantiatePopup(PopupMissionsTemplate, reason);
}

Ref<Node> GameStateController::ShowMaskInfo(Reason reason, int maskId) {
    return InstantiatePopup(MaskInfoTemplate, reason, maskId);
}

} // namespace quillrun
