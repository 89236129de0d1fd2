/*
 * Describes the flag race to the shared event UI: the screen and popup templates, the event's cell
 * and the counter shown during a run. The cell and counter read EventRace through function
 * pointers and lambdas, so they hold no race state of their own.
 */
#include "app/UI/Events/EventRace/EventRaceViews.h"

#include "app/Events/EventRace/EventRace.h"
#include "app/UI/Events/EventRace/PopupEventRaceController.h"
#include "app/UI/Events/EventRace/ScreenEventRaceController.h"
#include "app/UI/Kit/Kit.h"

namespace quillrun {

using namespace event_cell;

EventViews EventRaceViews() {
    return ViewsOf<ScreenEventRaceTemplate, PopupEventRaceTemplate>(
        [] {
            // Both races let the rivals run on to now before the player's place is read.
            NodeEventCell::Event race =
                Of<EventRace>(GameState::EventRace, "str.event.race.name", "run/pickups/flag", Color::White(),
                              [] { return Data().evRaceAvailable(); });
            race.poll = &EventRace::UpdateState;
            // Builds the list anew on each call, so the place and score are those of that moment.
            race.progress = [] {
                return std::vector{Place(EventRace::realRank()),
                                   Count("Score", "run/pickups/flag", EventRace::realScore())};
            };
            return race;
        },
        EventRunCounter{"hud/icons/flag", &EventRace::realScore, &EventRace::OnScoreChanged,
                        [] { return Data().flagsAvailable(); }});
}

} // namespace quillrun
