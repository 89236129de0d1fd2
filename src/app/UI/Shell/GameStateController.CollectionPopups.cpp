#include "app/UI/Shell/GameStateController.h"

#include "app/UI/Main/Missions/PopupMissionsController.h"
#include "app/UI/Shell/AwaitsScreen.h"

namespace quillrun {

Ref<Node> GameStateController::ShowMissions(Reason reason) {
    return InstantiatePopup(PopupMissionsTemplate, reason);
}

Ref<Node> GameStateController::ShowMaskInfo(Reason reason, int maskId) {
    return AwaitsScreen("MaskInfo", reason, maskId);
}

} // namespace quillrun
