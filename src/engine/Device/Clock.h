#pragma once

#include <cstdint>

namespace quillrun {

/// A day of the calendar.
struct Date {
    int year = 1970;
    int month = 1;   ///< 1 to 12
    int day = 1;     ///< 1 to 31
    int weekday = 4; ///< Sunday is 0

    /// The day on which a count of seconds since 1970-01-01 00:00 falls.
    static Date FromSeconds(std::int64_t seconds);

    bool operator==(const Date&) const = default;
};

/// The device's wall clock and its stopwatch.
class Clock {
public:
    virtual ~Clock() = default;

    /// Unix time in seconds. The player can set it, so it may jump either way.
    virtual double utcNow() const = 0;
    /// Seconds that local time is ahead of UTC at this moment.
    virtual int utcOffset() const = 0;
    /// Seconds since the platform started. Never jumps, and ignores the time scale.
    virtual double realTimeSinceStart() const = 0;

    /// `utcNow` in whole seconds.
    std::int64_t unixSeconds() const;
    Date localDate() const { return Date::FromSeconds(unixSeconds() + utcOffset()); }

protected:
    /// The offset of this process's time zone at a Unix time.
    static int SystemUtcOffset(std::int64_t unixSeconds);
};

} // namespace quillrun
