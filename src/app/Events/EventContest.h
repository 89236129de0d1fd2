#pragma once

#include "app/Events/EventManager.h"
#include "app/Events/Ranking.h"

namespace quillrun {

/// The base of the events in which the player meets simulated opponents.
template <class Manager, class State, class Settings>
class EventContest : public EventManager<Manager, State, Settings> {
public:
    /// Empty before the first occurrence. Both point into the save, so they are not to be kept.
    static const std::vector<EventPlayerData>& players() { return EventContest::state().players; }
    static const EventPlayerData* user() { return userRecord(); }

    static bool isHighlighted() { return EventContest::started(); }

protected:
    static EventPlayerData* userRecord() {
        std::vector<EventPlayerData>& all = EventContest::state().players;
        const int index = EventContest::settings().userIndex();
        return index >= 0 && index < std::ssize(all) ? &all[index] : nullptr;
    }
};

} // namespace quillrun
