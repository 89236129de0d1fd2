#include "app/UI/Events/EventLava/PopupEventLavaController.h"

#include "app/UI/Kit/Kit.h"

namespace quillrun {

PopupEventLavaController& PopupEventLavaTemplate(Node& root) {
    const EventSoonParts parts =
        AddEventSoonFrame(root, "PopupEventLava", "str.event.lava.soon", "str.event.lava.rule", Look::Dim);
    AddPicture(parts.showcase, "season/missions/lava").Scaled(4).Pin(At::Center);
    return root.Add<PopupEventLavaController>(parts.frame, parts.view, "event_lava_soon");
}

} // namespace quillrun
