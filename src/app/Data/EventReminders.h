#pragma once

#include <string>
#include <vector>

namespace quillrun {

/// A notification about a live event, yet to be put in the player's language.
struct EventReminder {
    std::string channel;
    std::string textKey;
    /// In seconds from now.
    int delay = 0;

    bool operator==(const EventReminder&) const = default;
};

/// What to tell an absent player of an event, such as "snake": its next start or, while it is running, its
/// end and, if that is far off, a warning some hours before. `secondsToChange` is the time to that start or
/// end.
std::vector<EventReminder> PlanEventReminders(const std::string& event, bool running, int secondsToChange);

} // namespace quillrun
