/*
 * Builds the popup that announces the race: a shared frame with its texts, a die enlarged four
 * times in the showcase, and the controller that takes over the frame and the view.
 */
#include "app/UI/Events/EventRoad/PopupEventRoadController.h"

#include "app/UI/Kit/Kit.h"

namespace quillrun {

PopupEventRoadController& PopupEventRoadTemplate(Node& root) {
    const EventSoonParts parts =
        AddEventSoonFrame(root, "PopupEventRoad", "str.event.road.soon", "str.event.road.rule", Look::Dim);
    AddPicture(parts.showcase, "run/pickups/dice").Scaled(4).Pin(At::Center);
    return root.Add<PopupEventRoadController>(parts.frame, parts.view, "event_road_soon");
}

} // namespace quillrun
