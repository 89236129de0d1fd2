/*
 * Opens the popups of the in-game events through InstantiatePopup, with a reason passed in or
 * fixed here. The holiday and mask popups are remembered in members, and a new one is refused
 * while its member is set or its event is inactive; null then tells the caller that nothing
 * opened. The colour gallery, win and soon popups are not remembered, so nothing here holds back a
 * second one.
 */
#include "app/UI/Shell/GameStateController.h"

#include "app/Events/EventMask/EventHolidayController.h"
#include "app/Events/EventMask/EventMaskController.h"
#include "app/Events/EventMask/EventNewMasksController.h"
#include "app/Events/EventWord/EventWord.h"
#include "app/UI/Events/EventColor/PopupEventColorGalleryController.h"
#include "app/UI/Events/EventColor/PopupEventColorWinController.h"
#include "app/UI/Events/EventMask/PopupMaskTrialController.h"
#include "app/UI/Events/EventViews.h"
#include "app/UI/Events/EventWord/PopupEventWordWinController.h"
#include "app/UI/Events/PopupEventSoonController.h"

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
    // Both mask popups use the same member, so this one is also refused while ShowEventMaskPopup's
    // is open, and the other way round.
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
    // Finishing is tested before time: a finished event gets its popup even after the deadline,
    // while an unfinished one that ran out is completed without a popup.
    if (EventWord::finished())
        return InstantiatePopup(PopupEventWordWinTemplate, "main_screen");
    if (EventWord::timeIsOver())
        EventWord::Complete();
    return nullptr;
}

void GameStateController::ShowEventSoonPopup(GameState eventId) {
    // Only the events with a screen announce themselves.
    if (const std::optional<EventViews> event = EventViewsOf(eventId))
        InstantiatePopup(event->soonTemplate, "event_soon");
}

} // namespace quillrun
