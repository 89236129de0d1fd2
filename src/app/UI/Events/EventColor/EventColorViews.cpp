/*
 * Bundles the colour event's screen and popup templates with a function that builds its cell.
 */
#include "app/UI/Events/EventColor/EventColorViews.h"

#include "app/Events/EventColor/EventColor.h"
#include "app/UI/Events/EventColor/PopupEventColorController.h"
#include "app/UI/Events/EventColor/ScreenEventColorController.h"
#include "app/UI/Kit/Kit.h"

namespace quillrun {

using namespace event_cell;

EventViews EventColorViews() {
    return ViewsOf<ScreenEventColorTemplate, PopupEventColorTemplate>([] {
        NodeEventCell::Event color =
            Of<EventColor>(GameState::EventColor, "str.event.color.name", "ui/icons/star", Palette::Epic,
                           [] { return Data().evColorAvailable(); });
        // The function itself is stored, so no life is restored while the cell is being described.
        color.poll = &RestoreLife<EventColor>;
        // Worked out anew at each call, so it gives the lives of that moment.
        color.progress = [] { return std::vector{LivesLeft<EventColor>()}; };
        return color;
    });
}

} // namespace quillrun
