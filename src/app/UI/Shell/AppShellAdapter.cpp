/*
 * Forwards each request to the GameStateController, which is looked up anew on every call, so the
 * adapter keeps no state of its own.
 */
#include "app/UI/Shell/AppShellAdapter.h"

#include "app/UI/Shell/GameStateController.h"

namespace quillrun {

void AppShellAdapter::ChangeGameState(GameState state) {
    // A change of screen asked for this way has no transition.
    GameStateController::Instance().ChangeGameState(state, ChangeScreenAnimation::None);
}

void AppShellAdapter::ShowLoadingOverlay(bool show) {
    GameStateController::Instance().ShowLoadingOverlay(show);
}

void AppShellAdapter::DisableTouchesFor(float seconds) {
    GameStateController::Instance().disableTouchesFor(seconds);
}

void AppShellAdapter::ShowRewardPopup(const std::string& reason, RewardType type, int value,
                                      bool animateResourcesBar) {
    GameStateController::Instance().ShowRewardPopup(reason, type, value, animateResourcesBar);
}

void AppShellAdapter::OpenBoosterPack(const std::string& reason) {
    GameStateController::Instance().OpenBoosterPack(reason);
}

void AppShellAdapter::OpenChest(const std::string& reason, const std::string& screen, int count) {
    // The popup's node that this call returns is dropped. Code that must wait until the chest
    // popup is gone has to call the GameStateController itself, as the special offer does.
    GameStateController::Instance().OpenChest(reason, screen, count);
}

void AppShellAdapter::OpenEpicChest(const std::string& reason, const std::string& screen,
                                    const MaskData* mask) {
    // Only the pointer to the mask is handed on, not a copy of its data.
    GameStateController::Instance().OpenEpicChest(reason, screen, mask);
}

bool AppShellAdapter::offerPopupShowing() const {
    return GameStateController::Instance().offerPopupShowing();
}

} // namespace quillrun
