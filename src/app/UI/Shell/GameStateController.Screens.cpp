#include "app/UI/Shell/GameStateController.h"

#include "app/UI/Events/EventBoss/ScreenEventBossController.h"
#include "app/UI/Events/EventColor/ScreenEventColorController.h"
#include "app/UI/Events/EventGems/ScreenEventGemsController.h"
#include "app/UI/Events/EventLava/ScreenEventLavaController.h"
#include "app/UI/Events/EventRace/ScreenEventRaceController.h"
#include "app/UI/Events/EventRoad/ScreenEventRoadController.h"
#include "app/UI/Events/EventSculls/ScreenEventScullsController.h"
#include "app/UI/Events/EventSeason/ScreenEventSeasonController.h"
#include "app/UI/Events/EventSnake/ScreenEventSnakeController.h"
#include "app/UI/Hud/GameHudController.h"
#include "app/UI/Kit/GameScreen.h"
#include "app/UI/Main/ScreenMainController.h"
#include "app/UI/Shell/IntroScreenController.h"
#include "engine/Render/Camera.h"

namespace quillrun {

GameScreen* GameStateController::CreateScreen(GameState state) {
    switch (state) {
    case GameState::Logo: return &Build(IntroScreenTemplate);

    case GameState::MainMenu: return &Build(ScreenMainTemplate);

    case GameState::EventSculls: return &Build(ScreenEventScullsTemplate);

    case GameState::EventColor: return &Build(ScreenEventColorTemplate);

    case GameState::EventSeason: return &Build(ScreenEventSeasonTemplate);

    case GameState::EventSnake: return &Build(ScreenEventSnakeTemplate);

    case GameState::EventGems: return &Build(ScreenEventGemsTemplate);

    case GameState::EventRace: return &Build(ScreenEventRaceTemplate);

    case GameState::EventBoss: return &Build(ScreenEventBossTemplate);

    case GameState::EventLava: return &Build(ScreenEventLavaTemplate);

    case GameState::EventRoad: return &Build(ScreenEventRoadTemplate);

    default: return IsRunState(state) ? &Build(GameHudTemplate) : nullptr;
    }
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
