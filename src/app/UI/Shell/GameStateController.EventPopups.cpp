#include "app/UI/Shell/GameStateController.h"

#include "app/Events/EventMask/EventHolidayController.h"
#include "app/Events/EventMask/EventMaskController.h"
#include "app/Events/EventMask/EventNewMasksController.h"
#include "app/Events/EventWord/EventWord.h"
#include "app/UI/Events/EventBoss/PopupEventBossController.h"
#include "app/UI/Events/EventColor/PopupEventColorController.h"
#include "app/UI/Events/EventColor/PopupEventColorGalleryController.h"
#include "app/UI/Events/EventColor/PopupEventColorWinController.h"
#include "app/UI/Events/EventGems/PopupEventGemsController.h"
#include "app/UI/Events/EventLava/PopupEventLavaController.h"
#include "app/UI/Events/EventMask/PopupMaskTrialController.h"
#include "app/UI/Events/EventRace/PopupEventRaceController.h"
#include "app/UI/Events/EventRoad/PopupEventRoadController.h"
#include "app/UI/Events/EventSculls/PopupEventScullsController.h"
#include "app/UI/Events/EventSeason/PopupEventSeasonController.h"
#include "app/UI/Events/EventSnake/PopupEventSnakeController.h"
#include "app/UI/Events/EventWord/PopupEventWordWinController.h"

namespace quillrun {

Ref<Node> GameStateController::ShowEventHolidayPopup(Reason reason) {
    if (_eventHolidayPopup || !EventHolidayController::Instance().isActive())
        return nullptr;
    return _eventHolidayPopup = InstantiatePopup(PopupEventHolidayTemplate, reason);
}

Ref<Node> GameStateController::ShowEventMaskPopup(Reason reason) {
    if (_eventMaskPopup || !EventMaskController::Instance().isActive())
        return nullptr;
    return _eventMaskPopup = InstantiatePopup(PopupEventMaskTemplate, reason);
}

Ref<Node> GameStateController::ShowEventNewMasksPopup() {
    if (_eventMaskPopup || !EventNewMasksController::Instance().isActive())
        return nullptr;
    return _eventMaskPopup = InstantiatePopup(PopupEventMaskTemplate, "newmasks");
}

Ref<Node> GameStateController::ShowEventColorGallery() {
    return InstantiatePopup(PopupEventColorGalleryTemplate, "event_color");
}

void GameStateController::ShowEventColorWinPopup() {
    InstantiatePopup(PopupEventColorWinTemplate, "event_color_win");
}

Ref<Node> GameStateController::CheckEventWordWinPopup() {
    if (EventWord::finished())
        return InstantiatePopup(PopupEventWordWinTemplate, "main_screen");
    if (EventWord::timeIsOver())
        EventWord::Complete();
    return nullptr;
}

void GameStateController::ShowEventSoonPopup(GameState eventId) {
    switch (eventId) {
    case GameState::EventBoss: InstantiatePopup(PopupEventBossTemplate, "event_soon"); break;
    case GameState::EventSculls: InstantiatePopup(PopupEventScullsTemplate, "event_soon"); break;
    case GameState::EventSnake: InstantiatePopup(PopupEventSnakeTemplate, "event_soon"); break;
    case GameState::EventGems: InstantiatePopup(PopupEventGemsTemplate, "event_soon"); break;
    case GameState::EventColor: InstantiatePopup(PopupEventColorTemplate, "event_soon"); break;
    case GameState::EventRace: InstantiatePopup(PopupEventRaceTemplate, "event_soon"); break;
    case GameState::EventLava: InstantiatePopup(PopupEventLavaTemplate, "event_soon"); break;
    case GameState::EventRoad: InstantiatePopup(PopupEventRoadTemplate, "event_soon"); break;
    case GameState::EventSeason: InstantiatePopup(PopupEventSeasonTemplate, "event_soon"); break;
    default: break; // Only the nine events with a screen announce themselves.
    }
}

} // namespace quillrun
