/*
 * Builds the announcement of the skulls event from the shared frame, adds a centred skull to its
 * showcase, and puts the controller on the root once the parts exist.
 */
#include "app/UI/Events/EventSculls/PopupEventScullsController.h"

#include "app/UI/Kit/Kit.h"

namespace quillrun {

PopupEventScullsController& PopupEventScullsTemplate(Node& root) {
    const EventSoonParts parts = AddEventSoonFrame(root, "PopupEventSculls", "str.event.sculls.soon",
                                                   "str.event.sculls.rule", Look::Dim);
    AddPicture(parts.showcase, "popups/stage/skull").Pin(At::Center);
    return root.Add<PopupEventScullsController>(parts.frame, parts.view, "event_league_soon");
}

} // namespace quillrun
