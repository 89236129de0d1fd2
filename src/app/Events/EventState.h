#pragma once

#include "engine/Storage/Fields.h"

#include <cstdint>

namespace quillrun {

/// The base of what is saved of a timed event: its running or last occurrence.
struct EventState {
    /// The occurrence's start in Unix seconds; 0 or less when there is none.
    int ts = 0;
    /// Its length in seconds.
    int duration = 0;
    bool completed = false;

    EventState() = default;
    EventState(const EventState&) = default;
    EventState& operator=(const EventState&) = default;
    virtual ~EventState() = default;

    /// An occurrence has begun and is not completed.
    bool running() const { return ts > 0 && !completed; }
    std::int64_t end() const { return std::int64_t{ts} + duration; }

    /// Repairs a state that was loaded, or resets one that cannot be played.
    virtual void Validate() {}
    /// Forgets the occurrence. An override also clears its own fields.
    virtual void ResetState() {
        ts = 0;
        duration = 0;
        completed = false;
    }
    void CreateNewEvent(int timestamp, int time) {
        ResetState();
        ts = timestamp;
        duration = time;
    }

    QUILLRUN_FIELDS(ts, duration, completed)
};

} // namespace quillrun
