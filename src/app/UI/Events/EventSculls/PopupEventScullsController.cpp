#include "app/UI/Events/EventSculls/PopupEventScullsController.h"

#include "app/Events/EventSculls/EventSculls.h"
#include "app/UI/Kit/Kit.h"

namespace quillrun {

EventStatus PopupEventScullsController::eventStatus() const {
    return EventSculls::status();
}

int PopupEventScullsController::timeToNext() const {
    return EventSculls::timeToNext();
}

void PopupEventScullsController::StartEvent() {
    EventSculls::StartNewEvent();
}

PopupEventScullsController& PopupEventScullsTemplate(Node& root) {
    const EventSoonParts parts = AddEventSoonFrame(root, "PopupEventSculls", "str.event.sculls.soon",
                                                   "str.event.sculls.rule", Look::Dim);
    AddPicture(parts.showcase, "popups/stage/skull").Pin(At::Center);
    return root.Add<PopupEventScullsController>(parts.frame, parts.view);
}

} // namespace quillrun
