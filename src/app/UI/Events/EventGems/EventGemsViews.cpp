/*
 * Registers the gems quest's screen and its popup together with the function that describes its
 * event cell.
 */
#include "app/UI/Events/EventGems/EventGemsViews.h"

#include "app/Events/EventGems/EventGems.h"
#include "app/UI/Events/EventGems/PopupEventGemsController.h"
#include "app/UI/Events/EventGems/ScreenEventGemsController.h"
#include "app/UI/Kit/Kit.h"

namespace quillrun {

using namespace event_cell;

EventViews EventGemsViews() {
    return ViewsOf<ScreenEventGemsTemplate, PopupEventGemsTemplate>([] {
        NodeEventCell::Event gems =
            Of<EventGems>(GameState::EventGems, "str.event.gems.name", "run/pickups/gem-good", Color::White(),
                          [] { return Data().evGemsAvailable(); });
        gems.poll = &RestoreLife<EventGems>;
        // The counts are read when the function is called, not when the cell is described, so they
        // follow gems claimed and lives used since.
        gems.progress = [] {
            return std::vector{Count("Gems", "run/pickups/gem-good", EventGems::claimedGemsCount()),
                               LivesLeft<EventGems>()};
        };
        return gems;
    });
}

} // namespace quillrun
