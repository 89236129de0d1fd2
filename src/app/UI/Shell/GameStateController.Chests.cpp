/*
 * Opens the popups for chests and booster packs. The chest variants share RouletteTemplate and
 * differ only in the options they pass, and each method returns the popup's node so that a caller
 * can wait for it.
 */
#include "app/UI/Shell/GameStateController.h"

#include "app/UI/Rewards/OpenBoosterPackController.h"
#include "app/UI/Rewards/RouletteController.h"

namespace quillrun {

// A count of 0 means that no instant start is asked for.
Ref<Node> GameStateController::ShowChestPopup(Reason reason, std::string_view screen) {
    return OpenChest(reason, screen, 0);
}

Ref<Node> GameStateController::OpenChest(Reason reason, std::string_view screen, int count) {
    // The screen's name is copied into a string, because the popup outlives this call and the text
    // behind the view may not.
    return InstantiatePopup(
        RouletteTemplate, reason,
        RouletteController::Options{.instantStarts = count, .parentScreen = std::string(screen)});
}

Ref<Node> GameStateController::OpenEpicChest(Reason reason, std::string_view screen,
                                             const MaskData* maskData) {
    return InstantiatePopup(
        RouletteTemplate, reason,
        RouletteController::Options{
            .instantStarts = 1, .epic = true, .maskData = maskData, .parentScreen = std::string(screen)});
}

Ref<Node> GameStateController::OpenRoadChest(Reason reason, std::string_view screen) {
    return InstantiatePopup(
        RouletteTemplate, reason,
        RouletteController::Options{.instantStarts = 1, .dices = true, .parentScreen = std::string(screen)});
}

Ref<Node> GameStateController::OpenBoosterPack(Reason reason) {
    return InstantiatePopup(OpenBoosterPackTemplate, reason);
}

} // namespace quillrun
