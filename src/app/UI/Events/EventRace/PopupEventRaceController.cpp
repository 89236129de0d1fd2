/*
 * Builds the popup announcing the race: the shared frame supplies the texts and showcase, the flag
 * picture fills it, and the controller receives both parts.
 */
#include "app/UI/Events/EventRace/PopupEventRaceController.h"

#include "app/UI/Kit/Kit.h"

namespace quillrun {

PopupEventRaceController& PopupEventRaceTemplate(Node& root) {
    const EventSoonParts parts =
        AddEventSoonFrame(root, "PopupEventRace", "str.event.race.soon", "str.event.race.rule", Look::Dim);
    AddPicture(parts.showcase, "run/pickups/flag").Scaled(4).Pin(At::Center);
    return root.Add<PopupEventRaceController>(parts.frame, parts.view, "event_race_soon");
}

} // namespace quillrun
