/*
 * Builds the popup that announces the gems quest: the shared frame with its title and rule, and an
 * enlarged gem in the showcase.
 */
#include "app/UI/Events/EventGems/PopupEventGemsController.h"

#include "app/UI/Kit/Kit.h"

namespace quillrun {

PopupEventGemsController& PopupEventGemsTemplate(Node& root) {
    const EventSoonParts parts =
        AddEventSoonFrame(root, "PopupEventGems", "str.event.gems.soon", "str.event.gems.rule", Look::Dim);
    AddPicture(parts.showcase, "run/pickups/gem-good").Scaled(4).Pin(At::Center);
    return root.Add<PopupEventGemsController>(parts.frame, parts.view, "event_gems_soon");
}

} // namespace quillrun
