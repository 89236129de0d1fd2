/*
 * Builds the season's pair of views, screen and popup, together with the cell that presents the
 * event. Availability and the crown count are handed over as lambdas, so they are read when called
 * and not when the views are built.
 */
#include "app/UI/Events/EventSeason/EventSeasonViews.h"

#include "app/Events/EventSeason/EventSeason.h"
#include "app/UI/Events/EventSeason/PopupEventSeasonController.h"
#include "app/UI/Events/EventSeason/ScreenEventSeasonController.h"
#include "app/UI/Kit/Kit.h"

namespace quillrun {

using namespace event_cell;

EventViews EventSeasonViews() {
    return ViewsOf<ScreenEventSeasonTemplate, PopupEventSeasonTemplate>([] {
        NodeEventCell::Event season =
            Of<EventSeason>(GameState::EventSeason, "str.event.season.name", "ui/icons/crown",
                            Palette::Yellow, [] { return Data().evSeasonAvailable(); });
        season.progress = [] {
            return std::vector{Count("Crowns", "ui/icons/crown", EventSeason::crowns(), Palette::Yellow)};
        };
        return season;
    });
}

} // namespace quillrun
