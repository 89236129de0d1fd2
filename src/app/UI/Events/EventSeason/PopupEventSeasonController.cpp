/*
 * Lays a crown picture, scaled up five times and centred, on the showcase of the shared frame,
 * then passes that frame and its view to the controller added on the root.
 */
#include "app/UI/Events/EventSeason/PopupEventSeasonController.h"

#include "app/UI/Kit/Kit.h"

namespace quillrun {

PopupEventSeasonController& PopupEventSeasonTemplate(Node& root) {
    const EventSoonParts parts = AddEventSoonFrame(root, "PopupEventSeason", "str.event.season.soon",
                                                   "str.event.season.rule", Look::Dim);
    AddPicture(parts.showcase, "ui/arcade/crown").Scaled(5).Pin(At::Center);
    return root.Add<PopupEventSeasonController>(parts.frame, parts.view, "event_season_soon");
}

} // namespace quillrun
