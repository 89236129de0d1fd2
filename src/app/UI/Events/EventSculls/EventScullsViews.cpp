/*
 * Ties the skulls event's screen, announcement, cell and run counter into one EventViews value.
 * The figures are passed as functions, so they are read when asked for.
 */
#include "app/UI/Events/EventSculls/EventScullsViews.h"

#include "app/Events/EventSculls/EventSculls.h"
#include "app/UI/Events/EventSculls/PopupEventScullsController.h"
#include "app/UI/Events/EventSculls/ScreenEventScullsController.h"
#include "app/UI/Kit/Kit.h"

namespace quillrun {

using namespace event_cell;

EventViews EventScullsViews() {
    return ViewsOf<ScreenEventScullsTemplate, PopupEventScullsTemplate>(
        [] {
            // The cell depends on evScullsAvailable, while the run counter below asks
            // scullsAvailable; a change to one condition does not reach the other.
            NodeEventCell::Event sculls =
                Of<EventSculls>(GameState::EventSculls, "str.event.sculls.name", "run/pickups/scull",
                                Color::White(), [] { return Data().evScullsAvailable(); });
            sculls.progress = [] {
                return std::vector{Place(EventSculls::userRank()),
                                   Count("Score", "run/pickups/scull", EventSculls::score())};
            };
            return sculls;
        },
        EventRunCounter{"hud/icons/skull", &EventSculls::currentScore, &EventSculls::OnScoreChanged,
                        [] { return Data().scullsAvailable(); }});
}

} // namespace quillrun
