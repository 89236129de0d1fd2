/*
 * Bundles the lava event's screen and popup templates with a function that describes its menu
 * cell.
 */
#include "app/UI/Events/EventLava/EventLavaViews.h"

#include "app/Events/EventLava/EventLava.h"
#include "app/UI/Events/EventLava/PopupEventLavaController.h"
#include "app/UI/Events/EventLava/ScreenEventLavaController.h"
#include "app/UI/Kit/Kit.h"

namespace quillrun {

using namespace event_cell;

EventViews EventLavaViews() {
    return ViewsOf<ScreenEventLavaTemplate, PopupEventLavaTemplate>([] {
        NodeEventCell::Event lava =
            Of<EventLava>(GameState::EventLava, "str.event.lava.name", "missions/shield-lava", Color::White(),
                          [] { return Data().evLavaAvailable(); });
        // A function rather than a stored figure, so the count of live players is read anew at
        // each call; with 40 left of 100 it gives "40/100".
        lava.progress = [] {
            return std::vector{Figure{"Players", Sprite::Named("ui/icons/person"), Palette::Paper,
                                      std::to_string(EventLava::livePlayers()) + "/" +
                                          std::to_string(EventLavaSettings::Instance().playersCount)}};
        };
        return lava;
    });
}

} // namespace quillrun
