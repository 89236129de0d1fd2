/*
 * Turns the state of an event's screen into a call to the status function of the class that runs
 * the event. Nothing is cached, so each call gives the status of that moment.
 */
#include "app/UI/Shell/EventStatusOf.h"

#include "app/Events/EventBoss/EventBoss.h"
#include "app/Events/EventColor/EventColor.h"
#include "app/Events/EventGems/EventGems.h"
#include "app/Events/EventLava/EventLava.h"
#include "app/Events/EventRace/EventRace.h"
#include "app/Events/EventRoad/EventRoad.h"
#include "app/Events/EventSculls/EventSculls.h"
#include "app/Events/EventSeason/EventSeason.h"
#include "app/Events/EventSnake/EventSnake.h"

namespace quillrun {

EventStatus EventStatusOf(GameState eventId) {
    switch (eventId) {
    case GameState::EventSculls: return EventSculls::status();
    case GameState::EventColor: return EventColor::status();
    case GameState::EventSeason: return EventSeason::status();
    case GameState::EventSnake: return EventSnake::status();
    case GameState::EventGems: return EventGems::status();
    case GameState::EventRace: return EventRace::status();
    case GameState::EventBoss: return EventBoss::status();
    case GameState::EventLava: return EventLava::status();
    case GameState::EventRoad: return EventRoad::status();
    // A new event also ends up here until it gets a case of its own above, and having a default
    // can keep the compiler from pointing that out.
    default: return EventStatus::NotAvailable;
    }
}

} // namespace quillrun
