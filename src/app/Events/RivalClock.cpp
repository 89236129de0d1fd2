/*
 * Catches rivals up in passes, so that none gets a second play before the others due have had
 * their first.
 */
#include "app/Events/RivalClock.h"

#include "app/Events/EventTime.h"
#include "helpers/Logs/Log.h"
#include "helpers/ScriptsExtensions/QvListExtension.h"

#include <fmt/format.h>

namespace quillrun {

void RivalClock::Run(std::string_view eventName, std::span<EventPlayerData> players, const bool& finished,
                     const std::function<void(EventPlayerData& rival)>& play) {
    // The time is read once, so the target stays put during the replay.
    const auto isDue = [now = EventTime::Now()](const EventPlayerData* rival) {
        return now - rival->ts1 >= rival->period;
    };
    std::vector<EventPlayerData*> rivals;
    for (EventPlayerData& player : players) {
        if (!player.you)
            rivals.push_back(&player);
    }

    // `finished` is a reference that `play` can cause to change; it is read again before each
    // turn.
    for (int pass = 0; !finished && std::ranges::any_of(rivals, isDue); ++pass) {
        if (pass == MaxPasses) {
            // Giving up here leaves the remaining rivals overdue.
            Log::Error(fmt::format("[{}] endless loop detected", eventName));
            return;
        }
        for (std::vector<EventPlayerData*> waiting = rivals; !waiting.empty() && !finished;) {
            if (EventPlayerData* rival = QvListExtension::ExtractAny(waiting); isDue(rival))
                play(*rival);
        }
    }
}

} // namespace quillrun
