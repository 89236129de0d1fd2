/*
 * Gathers what the event shell needs to show the dice race: the builders of its screen and popup,
 * a road cell and a counter for the runs. The cell and the counter hold functions, not values, so
 * dice and position are read from EventRoad when they are called.
 */
#include "app/UI/Events/EventRoad/EventRoadViews.h"

#include "app/Events/EventRoad/EventRoad.h"
#include "app/UI/Events/EventRoad/PopupEventRoadController.h"
#include "app/UI/Events/EventRoad/ScreenEventRoadController.h"
#include "app/UI/Kit/Kit.h"

namespace quillrun {

using namespace event_cell;

EventViews EventRoadViews() {
    return ViewsOf<ScreenEventRoadTemplate, PopupEventRoadTemplate>(
        [] {
            NodeEventCell::Event road =
                Of<EventRoad>(GameState::EventRoad, "str.event.road.name", "run/pickups/dice", Color::White(),
                              [] { return Data().evRoadAvailable(); });
            road.poll = &EventRoad::UpdateState;
            // Built anew on each call, so the cell gets the present counts.
            road.progress = [] {
                return std::vector{
                    Count("Dices", "run/pickups/dice", EventRoad::dicesCount()),
                    Count("Position", "ui/icons/map", EventRoad::userPosition(), Palette::Paper)};
            };
            return road;
        },
        EventRunCounter{"hud/icons/die", &EventRoad::dicesCount, &EventRoad::OnDicesChanged,
                        [] { return Data().dicesAvailable(); }});
}

} // namespace quillrun
