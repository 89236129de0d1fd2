/*
 * Builds the screen that belongs to a game state, and clears away the sub-screen and any camera
 * movement.
 */
#include "app/UI/Shell/GameStateController.h"

#include "app/UI/Events/EventViews.h"
#include "app/UI/Hud/GameHudController.h"
#include "app/UI/Kit/GameScreen.h"
#include "app/UI/Main/ScreenMainController.h"
#include "app/UI/Shell/IntroScreenController.h"
#include "engine/Render/Camera.h"

namespace quillrun {

GameScreen* GameStateController::CreateScreen(GameState state) {
    if (state == GameState::Logo)
        return &Build(IntroScreenTemplate);
    if (state == GameState::MainMenu)
        return &Build(ScreenMainTemplate);
    // All run states share one HUD, so this test comes before the events' own screens are looked
    // up.
    if (IsRunState(state))
        return &Build(GameHudTemplate);
    const std::optional<EventViews> event = EventViewsOf(state);
    // Null means that the state has no screen, which the caller must expect.
    return event ? &Build(event->screenTemplate) : nullptr;
}

void GameStateController::DestroySubScreen() {
    if (_subScreen)
        _subScreen->DestroyNow();
}

void GameStateController::ResetMainCameraTransform() {
    if (const Ref<Camera> camera = Camera::main()) {
        camera->node().setLocalRotation(0);
        camera->node().setLocalPosition({});
    }
}

} // namespace quillrun
