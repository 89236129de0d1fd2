#pragma once

#include "engine/Storage/Fields.h"

#include <string>

namespace quillrun {

/// The calendar of a recurring event. Results are seconds, and stop at the limits of an int.
struct EventInfo {
    /// The first start. When localized, its UTC time of day is taken as the player's. 0 means no calendar.
    int timestamp = 0;
    int durationDays = 0;
    /// From one start to the next; 0 or less for an event that happens once.
    int periodDays = 0;
    /// How long a prize mask stays on sale after an occurrence.
    int discountDays = 0;

    bool available() const { return timestamp > 0 && durationDays > 0; }
    int duration() const;
    int period() const;
    int discountPeriod() const;

    /// The latest start strictly before now, or the first start while that has not passed.
    int CalculateStartTimestamp(bool localize) const;
    int CalculateNextTimestamp(bool localize) const;
    /// Periods since the first start, whether or not the player took part.
    int CalculateEventIndex(bool localize) const;

    std::string ToString() const;
    bool operator==(const EventInfo&) const = default;

    QUILLRUN_FIELDS(timestamp, durationDays, periodDays, discountDays)
};

} // namespace quillrun
