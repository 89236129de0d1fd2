#include "app/UI/Shell/GameStateController.h"

#include "app/UI/Shell/AwaitsScreen.h"

namespace quillrun {

Ref<Node> GameStateController::ShowChestPopup(Reason reason, std::string_view screen) {
    return OpenChest(reason, screen, 0);
}

Ref<Node> GameStateController::OpenChest(Reason reason, std::string_view screen, int count) {
    return AwaitsScreen("Roulette", reason, screen, count);
}

Ref<Node> GameStateController::OpenEpicChest(Reason reason, std::string_view screen,
                                             const MaskData* maskData) {
    return AwaitsScreen("Roulette (one epic chest)", reason, screen, maskData);
}

Ref<Node> GameStateController::OpenRoadChest(Reason reason, std::string_view screen) {
    return AwaitsScreen("Roulette (one chest with dice)", reason, screen);
}

Ref<Node> GameStateController::OpenBoosterPack(Reason reason) {
    return AwaitsScreen("OpenBoosterPack", reason);
}

} // namespace quillrun
