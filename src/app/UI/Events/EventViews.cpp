/*
 * Gathers the views that the events' folders build into one list, and finds an entry by the state
 * of its screen.
 */
#include "app/UI/Events/EventViews.h"

#include "app/UI/Events/EventBoss/EventBossViews.h"
#include "app/UI/Events/EventColor/EventColorViews.h"
#include "app/UI/Events/EventGems/EventGemsViews.h"
#include "app/UI/Events/EventLava/EventLavaViews.h"
#include "app/UI/Events/EventRace/EventRaceViews.h"
#include "app/UI/Events/EventRoad/EventRoadViews.h"
#include "app/UI/Events/EventSculls/EventScullsViews.h"
#include "app/UI/Events/EventSeason/EventSeasonViews.h"
#include "app/UI/Events/EventSnake/EventSnakeViews.h"

namespace quillrun {

// Leaving an entry out of the braces would still compile, but the last element would hold a null
// `cell`, which `screen()` calls.
std::array<EventViews, 9> AllEventViews() {
    return {EventSeasonViews(), EventScullsViews(), EventBossViews(), EventColorViews(), EventRaceViews(),
            EventRoadViews(),   EventSnakeViews(),  EventGemsViews(), EventLavaViews()};
}

std::optional<EventViews> EventViewsOf(GameState screen) {
    // The loop keeps the temporary array alive only until it ends, so a match is returned as a
    // copy.
    for (const EventViews& views : AllEventViews()) {
        if (screen != GameState::Undefined && views.screen() == screen)
            return views;
    }
    return std::nullopt;
}

} // namespace quillrun
