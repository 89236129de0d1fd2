#pragma once

#include "app/Events/EventRegistry.h"

namespace quillrun {

/// Calls `visit.operator()<Event, State>(tuningKey)` for each of the ten recurring events.
template <class Visit>
void ForEachEvent(Visit visit) {
    EventRegistry::ForEach([&]<class Entry>(const Entry& entry) {
        visit.template operator()<typename Entry::Event, typename Entry::State>(entry.calendar);
    });
}

} // namespace quillrun
